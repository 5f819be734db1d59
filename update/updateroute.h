#pragma once

// How this copy of Calyra takes a newer version, as the bar and the release notes say it.
enum class UpdateRoute {
    // The installer's maintenance tool beside the executable installs it.
    MaintenanceTool,
    // The system's package manager installed this copy and updates it.
    PackageManager,
    // Neither: the user installs the new version the way this copy came.
    ByHand,
};
