#include "app/pairingdialog.h"

#include "app/applog.h"
#include "app/shownname.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QLabel *wrappedLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    // Names come from other devices: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString sixDigits(quint32 passkey)
{
    return QStringLiteral("%1").arg(passkey, 6, 10, QLatin1Char('0'));
}
} // namespace

PairingDialog::PairingDialog(PhonePairing *pairing, QWidget *parent) : QDialog(parent), pairing(pairing)
{
    setObjectName(QStringLiteral("pairingDialog"));
    setWindowTitle(tr("Pair New Phone"));
    setModal(false);
    pairing->setParent(this);

    intro = wrappedLabel(this, "pairingIntro");
    countdown = new QProgressBar(this);
    countdown->setObjectName(QStringLiteral("pairingCountdown"));
    countdown->setTextVisible(true);
    status = wrappedLabel(this, "pairingStatus");
    startAgain = new QPushButton(tr("Start Again"), this);
    startAgain->setObjectName(QStringLiteral("pairingStartAgain"));
    startAgain->setAutoDefault(false);
    switchOn = new QPushButton(tr("Switch Bluetooth On"), this);
    switchOn->setObjectName(QStringLiteral("pairingSwitchOn"));
    switchOn->setAutoDefault(false);

    questionBox = new QWidget(this);
    questionBox->setObjectName(QStringLiteral("pairingQuestion"));
    questionText = wrappedLabel(questionBox, "pairingQuestionText");
    passkey = wrappedLabel(questionBox, "pairingPasskey");
    QFont digits = passkey->font();
    digits.setPointSizeF(digits.pointSizeF() * 2);
    digits.setBold(true);
    digits.setLetterSpacing(QFont::PercentageSpacing, 120);
    passkey->setFont(digits);
    passkey->setAlignment(Qt::AlignCenter);
    passkey->setAccessibleName(tr("Passkey"));
    pairButton = new QPushButton(tr("Pair"), questionBox);
    pairButton->setObjectName(QStringLiteral("pairingPair"));
    cancelButton = new QPushButton(tr("Cancel"), questionBox);
    cancelButton->setObjectName(QStringLiteral("pairingCancel"));
    cancelButton->setAutoDefault(false);
    auto *answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(pairButton);
    answers->addWidget(cancelButton);
    auto *questionLayout = new QVBoxLayout(questionBox);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    questionLayout->addWidget(questionText);
    questionLayout->addWidget(passkey);
    questionLayout->addLayout(answers);

    auto *buttons = new QDialogButtonBox(this);
    closeButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("pairingClose"));
    closeButton->setAutoDefault(false);

    auto *steps = new QHBoxLayout;
    steps->addWidget(startAgain);
    steps->addWidget(switchOn);
    steps->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(countdown);
    layout->addWidget(status);
    layout->addLayout(steps);
    layout->addWidget(questionBox);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(380);

    tick = new QTimer(this);
    tick->setInterval(1000);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(startAgain, &QPushButton::clicked, pairing, &PhonePairing::start);
    connect(switchOn, &QPushButton::clicked, pairing, &PhonePairing::switchAdapterOn);
    connect(pairButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { answer(false); });
    connect(tick, &QTimer::timeout, this, &PairingDialog::showCountdown);
    connect(pairing, &PhonePairing::stateChanged, this, &PairingDialog::showState);
    connect(pairing, &PhonePairing::questionAsked, this, &PairingDialog::ask);
    connect(pairing, &PhonePairing::questionWithdrawn, this, [this](quint64 id) {
        if (id != openQuestion)
            return;
        closeQuestion();
        outcome = tr("The phone stopped pairing.");
        showState();
    });
    connect(pairing, &PhonePairing::paired, this, &PairingDialog::onPaired);

    questionBox->hide();
    showState();
}

PairingDialog::~PairingDialog()
{
    // The pairing outlives this part of the dialog (QWidget deletes its children later), and
    // still reports as it stops: nothing may reach the dialog any more.
    pairing->disconnect(this);
}

QString PairingDialog::pairedText(const QString &deviceName)
{
    return tr("Paired with %1").arg(shownDeviceName(deviceName));
}

void PairingDialog::begin()
{
    show();
    raise();
    activateWindow();
    const PhonePairing::State state = pairing->state();
    if (state == PhonePairing::State::Stopped || state == PhonePairing::State::Ended
        || state == PhonePairing::State::Failed) {
        outcome.clear();
        pairing->start();
    }
}

void PairingDialog::end()
{
    pairing->stop();
    hide();
}

void PairingDialog::done(int result)
{
    // However it closes (Close, Escape, the title bar), the visible period ends with it.
    pairing->stop();
    QDialog::done(result);
}

void PairingDialog::showState()
{
    const PhonePairing::State state = pairing->state();
    const QString alias = pairing->alias();
    intro->setText(alias.isEmpty()
                       ? tr("On the phone, open the Bluetooth settings and tap the name of this PC.")
                       : tr("Phones see this PC as \"%1\". On the phone, open the Bluetooth settings and tap "
                            "that name.")
                             .arg(shownDeviceName(alias)));

    if (state == PhonePairing::State::Visible && shownState != PhonePairing::State::Visible) {
        visibleUntil = QDeadlineTimer(std::chrono::seconds(pairing->visibleSeconds()));
        countdown->setRange(0, qMax(1, pairing->visibleSeconds()));
        tick->start();
    } else if (state != PhonePairing::State::Visible) {
        tick->stop();
    }
    if (state != shownState && state != PhonePairing::State::Visible)
        outcome.clear();
    shownState = state;
    countdown->setVisible(state == PhonePairing::State::Visible);
    showCountdown();

    QString text;
    switch (state) {
    case PhonePairing::State::Stopped:
    case PhonePairing::State::Starting:
        text = tr("Making this PC visible to phones...");
        break;
    case PhonePairing::State::Visible:
        text = tr("Waiting for a phone...");
        break;
    case PhonePairing::State::Ended:
        text = tr("This PC is no longer visible to phones.");
        break;
    case PhonePairing::State::AdapterOff:
        text = tr("Bluetooth is switched off on this PC.");
        break;
    case PhonePairing::State::NoAdapter:
        text = tr("This PC has no Bluetooth adapter. Pairing goes on once one is plugged in.");
        break;
    case PhonePairing::State::NoService:
        text = tr("The Bluetooth service of this PC is not running. Pairing goes on once it starts.");
        break;
    case PhonePairing::State::Failed:
        text = tr("This PC could not be made visible to phones: %1").arg(pairing->failure());
        break;
    }
    status->setText(outcome.isEmpty() ? text : outcome);
    // While a phone asks, the question says it all.
    status->setVisible(questionBox->isHidden());
    startAgain->setVisible(state == PhonePairing::State::Ended || state == PhonePairing::State::Failed);
    switchOn->setVisible(state == PhonePairing::State::AdapterOff);
    if (state != PhonePairing::State::Visible && state != PhonePairing::State::Ended && !questionBox->isHidden())
        closeQuestion();
}

void PairingDialog::showCountdown()
{
    const qint64 left = qMax<qint64>(0, (visibleUntil.remainingTime() + 999) / 1000);
    countdown->setValue(int(qMin<qint64>(left, countdown->maximum())));
    countdown->setFormat(tr("Visible to phones for %1:%2")
                             .arg(left / 60)
                             .arg(left % 60, 2, 10, QLatin1Char('0')));
}

void PairingDialog::ask(const PhonePairing::Question &question)
{
    qCDebug(lcApp) << "Asking whether to pair with" << question.deviceName;
    const QString name = shownDeviceName(question.deviceName);
    outcome.clear();
    bool answerable = true;
    switch (question.kind) {
    case PhonePairing::Question::Kind::Confirm:
        questionText->setText(tr("\"%1\" wants to pair with this PC. Pair if the phone shows the same number:")
                                  .arg(name));
        passkey->setText(sixDigits(question.passkey));
        break;
    case PhonePairing::Question::Kind::Authorize:
        questionText->setText(tr("\"%1\" wants to pair with this PC.").arg(name));
        passkey->clear();
        break;
    case PhonePairing::Question::Kind::ShowPasskey:
        questionText->setText(tr("Type this number on \"%1\":").arg(name));
        passkey->setText(sixDigits(question.passkey));
        answerable = false;
        break;
    case PhonePairing::Question::Kind::ShowPinCode:
        questionText->setText(tr("Type this PIN code on \"%1\":").arg(name));
        passkey->setText(question.pinCode);
        answerable = false;
        break;
    }
    passkey->setVisible(!passkey->text().isEmpty());
    pairButton->setVisible(answerable);
    cancelButton->setVisible(answerable);
    openQuestion = answerable ? question.id : 0;
    questionBox->show();
    showState();
    // The question is what the user must see now, even from the notification area.
    show();
    raise();
    activateWindow();
    if (answerable) {
        pairButton->setDefault(true);
        pairButton->setFocus();
    }
}

void PairingDialog::answer(bool accepted)
{
    const quint64 id = openQuestion;
    closeQuestion();
    if (id != 0)
        pairing->answer(id, accepted);
}

void PairingDialog::closeQuestion()
{
    openQuestion = 0;
    pairButton->setDefault(false);
    questionBox->hide();
    status->show();
}

bool PairingDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The layout has taken in a change of what the dialog shows.
    if (event->type() == QEvent::LayoutRequest)
        fitContents();
    return handled;
}

// The layout's minimum size leaves wrapped texts the height of their narrowest form: the dialog
// grows to what it shows at its width (a longer language, a long phone name) rather than cut it.
void PairingDialog::fitContents()
{
    if (!isVisible())
        return;
    const int needed = layout()->totalHeightForWidth(width());
    if (height() < needed)
        resize(width(), needed);
}

void PairingDialog::onPaired(const PhonePairing::Paired &phone)
{
    closeQuestion();
    outcome = pairedText(phone.name);
    showState();
    Q_EMIT phonePaired(phone);
}
