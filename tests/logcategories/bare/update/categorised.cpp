// A module that logs under its category: the check leaves these lines alone.
void check()
{
    qCDebug(lcUpdate) << "No update available";
    qCWarning(lcUpdate).noquote() << "Update check failed:";
}
