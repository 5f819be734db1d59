// The phone's volume: the window's slider, the tray menu's slider and the wheel over the tray
// icon, all over one VolumeControl fed by what the engine reports. Only the phone's own level is
// set (AVRCP absolute volume); the sound server already applies it to the phone's stream.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/volumecontrol.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/phoneplayer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QWheelEvent>
#include <QWidgetAction>

namespace {

// One notch of the wheel over the tray icon.
constexpr int WheelStepPercent = 5;

// Qt hands the tray icon the wheel turned over it where the notification area embeds the icon
// as a window of ours (XEmbed); a tray drawn by the desktop over D-Bus reports no wheel to Qt.
class TrayWheel final : public QObject
{
public:
    TrayWheel(VolumeControl *volume, QObject *parent) : QObject(parent), volume(volume) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const QPoint delta = static_cast<QWheelEvent *>(event)->angleDelta();
        // A notch is 120; finer wheels and touchpads add up to one.
        eighths += delta.y() != 0 ? delta.y() : delta.x();
        const int notches = eighths / QWheelEvent::DefaultDeltasPerStep;
        eighths %= QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0)
            volume->stepBy(notches * WheelStepPercent);
        event->accept();
        return true;
    }

private:
    VolumeControl *volume;
    int eighths = 0;
};

} // namespace

void Calyra::setUpVolume()
{
    volumeControl = new VolumeControl(
        [this](int level, std::function<void(bool)> done) {
            if (sink)
                sink->setPhoneVolume(level, std::move(done));
            else
                done(false);
        },
        services.delays.volumeWriteGap, this);
    connect(volumeControl, &VolumeControl::changed, this, &Calyra::showVolume);
    followVolumeSlider(ui->volume);
    trayIcon->installEventFilter(new TrayWheel(volumeControl, this));
    showVolume();
}

void Calyra::followVolumeSlider(QSlider *slider)
{
    // In percent: arrows by one, Page Up/Down by ten.
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    // Values set from the phone's side are set with the slider's signals blocked.
    connect(slider, &QSlider::valueChanged, volumeControl, &VolumeControl::setPercent);
    connect(slider, &QSlider::sliderPressed, volumeControl, [this] { volumeControl->setDragging(true); });
    connect(slider, &QSlider::sliderReleased, volumeControl, [this] { volumeControl->setDragging(false); });
}

QWidgetAction *Calyra::trayVolumeEntry()
{
    if (trayVolumeAction)
        return trayVolumeAction;
    // Made with the first tray menu, not at start: the menu is built after the start's delay.
    auto *entry = new QWidget;
    auto *layout = new QHBoxLayout(entry);
    // The label starts about where the other entries' texts do, past the check column.
    layout->setContentsMargins(28, 2, 8, 2);
    auto *label = new QLabel(tr("Volume"), entry);
    trayVolumeSlider = new QSlider(Qt::Horizontal, entry);
    trayVolumeSlider->setObjectName(QStringLiteral("trayVolume"));
    trayVolumeSlider->setAccessibleName(tr("Volume"));
    trayVolumeSlider->setMinimumWidth(120);
    label->setBuddy(trayVolumeSlider);
    layout->addWidget(label);
    layout->addWidget(trayVolumeSlider, 1);
    followVolumeSlider(trayVolumeSlider);

    trayVolumeAction = new QWidgetAction(this);
    trayVolumeAction->setText(tr("Volume"));
    trayVolumeAction->setDefaultWidget(entry);
    showVolume();
    return trayVolumeAction;
}

void Calyra::showVolume()
{
    if (!volumeControl)
        return;
    const bool available = volumeControl->isAvailable();
    const int percent = volumeControl->percent();
    QString tip;
    if (available) {
        //: %1 is the phone's volume in percent (0 to 100); write the percent sign as your language does.
        tip = tr("Volume: %1%").arg(percent);
    } else {
        const bool streaming =
            sink && sink->phonePlayer().hasStream && connectionState() == ConnectionState::Connected;
        tip = streaming ? tr("Volume: this phone does not let the PC set its volume")
                        : tr("Volume: no phone is streaming to this PC");
    }
    for (QSlider *slider : {ui->volume, trayVolumeSlider}) {
        if (!slider)
            continue;
        slider->setEnabled(available);
        slider->setToolTip(tip);
        // A handle held by the mouse already shows the user's level.
        if (!slider->isSliderDown()) {
            const QSignalBlocker blocker(slider);
            slider->setValue(percent);
        }
    }
    if (trayVolumeAction) {
        trayVolumeAction->setEnabled(available);
        trayVolumeAction->setToolTip(tip);
    }
}
