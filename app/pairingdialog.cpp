#include "app/pairingdialog.h"

#include "app/applog.h"
#include "app/shownname.h"

#include <QApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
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
    return QStringLiteral("%1").arg(passkey, PhonePairing::PasskeyDigits, 10, QLatin1Char('0'));
}

// A code as assistive technology should read it: one character at a time ("0 0 4 8 2 1"),
// not as a number of thousands.
QString spelledOut(const QString &code)
{
    QStringList characters;
    for (QChar c : code)
        characters.append(c);
    return characters.join(QLatin1Char(' '));
}
} // namespace

PairingDialog::PairingDialog(PhonePairing *pairing, std::chrono::milliseconds closeDelay, QWidget *parent)
    : QDialog(parent), pairing(pairing), closeDelay(closeDelay)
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
    next = wrappedLabel(this, "pairingNext");
    startAgain = new QPushButton(tr("Start Again"), this);
    startAgain->setObjectName(QStringLiteral("pairingStartAgain"));
    startAgain->setAutoDefault(false);
    switchOn = new QPushButton(tr("Switch Bluetooth On"), this);
    switchOn->setObjectName(QStringLiteral("pairingSwitchOn"));
    switchOn->setAutoDefault(false);

    // The question is a group of its own, its answers in its own box: apart from the dialog's
    // Close, which leaves the dialog rather than refusing the phone.
    questionBox = new QFrame(this);
    questionBox->setObjectName(QStringLiteral("pairingQuestion"));
    questionBox->setFrameShape(QFrame::StyledPanel);
    questionText = wrappedLabel(questionBox, "pairingQuestionText");
    passkey = wrappedLabel(questionBox, "pairingPasskey");
    QFont digits = passkey->font();
    digits.setPointSizeF(digits.pointSizeF() * 2);
    digits.setBold(true);
    digits.setLetterSpacing(QFont::PercentageSpacing, 120);
    passkey->setFont(digits);
    passkey->setAlignment(Qt::AlignCenter);
    code = new QLineEdit(questionBox);
    code->setObjectName(QStringLiteral("pairingCode"));
    code->setAlignment(Qt::AlignCenter);
    // Named by the question (its buddy) for assistive technology.
    questionText->setBuddy(code);
    passkeyForm = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(PhonePairing::PasskeyDigits)), code);
    pinCodeForm = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ -~]{0,%1}").arg(PhonePairing::MaximumPinCodeLength)), code);
    answers = new QDialogButtonBox(questionBox);
    answers->setObjectName(QStringLiteral("pairingAnswers"));
    pairButton = answers->addButton(tr("Pair"), QDialogButtonBox::AcceptRole);
    pairButton->setObjectName(QStringLiteral("pairingPair"));
    cancelButton = answers->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("pairingCancel"));
    cancelButton->setToolTip(tr("Do not pair with this phone"));
    cancelButton->setAutoDefault(false);
    auto *questionLayout = new QVBoxLayout(questionBox);
    questionLayout->addWidget(questionText);
    questionLayout->addWidget(passkey);
    questionLayout->addWidget(code);
    questionLayout->addWidget(answers);

    auto *buttons = new QDialogButtonBox(this);
    closeButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("pairingClose"));
    closeButton->setAutoDefault(false);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *steps = new QHBoxLayout;
    steps->addWidget(startAgain);
    steps->addWidget(switchOn);
    steps->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(countdown);
    layout->addWidget(status);
    layout->addWidget(next);
    layout->addLayout(steps);
    layout->addWidget(questionBox);
    layout->addStretch();
    layout->addWidget(rule);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    tick = new QTimer(this);
    tick->setInterval(1000);
    autoClose = new QTimer(this);
    autoClose->setSingleShot(true);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(startAgain, &QPushButton::clicked, this, &PairingDialog::startAgainClicked);
    connect(switchOn, &QPushButton::clicked, pairing, &PhonePairing::switchAdapterOn);
    connect(answers, &QDialogButtonBox::accepted, this, [this] { answer(true); });
    connect(answers, &QDialogButtonBox::rejected, this, [this] { answer(false); });
    connect(code, &QLineEdit::textChanged, this, &PairingDialog::checkCode);
    connect(tick, &QTimer::timeout, this, &PairingDialog::showCountdown);
    connect(autoClose, &QTimer::timeout, this, &PairingDialog::closeIfUnread);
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
    qApp->removeEventFilter(this);
}

QString PairingDialog::pairedText(const QString &deviceName)
{
    //: %1 is the phone's name.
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
        clearPaired();
        pairing->start();
    }
}

void PairingDialog::startAgainClicked()
{
    outcome.clear();
    clearPaired();
    pairing->start();
}

void PairingDialog::end()
{
    clearPaired();
    pairing->stop();
    hide();
}

void PairingDialog::done(int result)
{
    // However it closes (Close, Escape, the title bar, by itself), the visible period ends with it.
    clearPaired();
    pairing->stop();
    QDialog::done(result);
}

void PairingDialog::showState()
{
    const PhonePairing::State state = pairing->state();
    const QString alias = pairing->alias();
    // A phone paired stays the news as the period ends with it; a trouble after it is newer.
    if (phoneJustPaired && state != PhonePairing::State::Ended && state != PhonePairing::State::Visible)
        clearPaired();
    // The PC's name only while phones can see it; the way to pair while it is about to be.
    if (state == PhonePairing::State::Visible && !alias.isEmpty())
        //: %1 is the Bluetooth name of this PC, as phones list it.
        intro->setText(tr("Phones see this PC as \"%1\". On the phone, open the Bluetooth settings and tap "
                          "that name.")
                           .arg(shownDeviceName(alias)));
    else
        intro->setText(tr("On the phone, open the Bluetooth settings and tap the name of this PC."));
    intro->setVisible(!phoneJustPaired
                      && (state == PhonePairing::State::Visible || state == PhonePairing::State::Starting
                          || state == PhonePairing::State::Stopped));

    if (state == PhonePairing::State::Visible && shownState != PhonePairing::State::Visible) {
        visibleUntil = QDeadlineTimer(std::chrono::seconds(pairing->visibleSeconds()));
        countdown->setRange(0, qMax(1, pairing->visibleSeconds()));
        tick->start();
    } else if (state != PhonePairing::State::Visible) {
        tick->stop();
    }
    if (state != shownState && state != PhonePairing::State::Visible && !phoneJustPaired)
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
        // Plain words; the log has the bus's and BlueZ's names for it.
        switch (pairing->failure()) {
        case PhonePairing::Failure::NoBus:
            text = tr("Bluetooth cannot be reached: the system's message bus of this PC does not answer.");
            break;
        case PhonePairing::Failure::Agent:
            text = tr("Calyra could not take over answering phones that pair, so no phone can pair now.");
            break;
        case PhonePairing::Failure::None:
        case PhonePairing::Failure::Adapter:
            text = pairing->failureReason().isEmpty()
                ? tr("This PC could not be made visible to phones.")
                //: %1 is why, in the words of BlueZ (the Bluetooth service), usually English.
                : tr("This PC could not be made visible to phones: %1").arg(pairing->failureReason());
            break;
        }
        break;
    }
    status->setText(outcome.isEmpty() ? text : outcome);
    // While a phone asks, the question says it all.
    status->setVisible(questionBox->isHidden());
    next->setText(phoneJustPaired ? tr("The phone can now play its sound on this PC.") : QString());
    next->setVisible(phoneJustPaired);
    // Once a phone has paired the dialog is done; the menu entry pairs another.
    startAgain->setVisible(!phoneJustPaired
                           && (state == PhonePairing::State::Ended || state == PhonePairing::State::Failed));
    switchOn->setVisible(state == PhonePairing::State::AdapterOff);
    if (state != PhonePairing::State::Visible && state != PhonePairing::State::Ended && !questionBox->isHidden())
        closeQuestion();
}

void PairingDialog::showCountdown()
{
    const qint64 left = qMax<qint64>(0, (visibleUntil.remainingTime() + 999) / 1000);
    countdown->setValue(int(qMin<qint64>(left, countdown->maximum())));
    //: On a bar that runs down: how long phones can still find this PC, as minutes:seconds
    //: (%1 the minutes, %2 the seconds, always two digits), e.g. "Visible to phones for 2:05".
    countdown->setFormat(tr("Visible to phones for %1:%2")
                             .arg(left / 60)
                             .arg(left % 60, 2, 10, QLatin1Char('0')));
}

void PairingDialog::ask(const PhonePairing::Question &question)
{
    using Kind = PhonePairing::Question::Kind;
    qCDebug(lcApp) << "Asking whether to pair with" << question.deviceName;
    const QString name = shownDeviceName(question.deviceName);
    outcome.clear();
    // Another phone asks: the one paired before is old news, and the dialog stays.
    clearPaired();
    QString shownCode;
    switch (question.kind) {
    case Kind::Confirm:
        questionText->setText(tr("\"%1\" wants to pair with this PC. Pair if the phone shows the same number:")
                                  .arg(name));
        shownCode = sixDigits(question.passkey);
        break;
    case Kind::Authorize:
        questionText->setText(tr("\"%1\" wants to pair with this PC.").arg(name));
        break;
    case Kind::ShowPasskey:
        questionText->setText(tr("Type this number on \"%1\":").arg(name));
        shownCode = sixDigits(question.passkey);
        break;
    case Kind::ShowPinCode:
        questionText->setText(tr("Type this PIN code on \"%1\":").arg(name));
        shownCode = question.pinCode;
        break;
    case Kind::EnterPasskey:
        questionText->setText(tr("\"%1\" wants to pair with this PC. Type the six-digit number the phone shows:")
                                  .arg(name));
        break;
    case Kind::EnterPinCode:
        //: A PIN code has 1 to 16 letters, digits or signs.
        questionText->setText(tr("\"%1\" wants to pair with this PC. Type the PIN code it asks for (up to 16 "
                                 "characters), the same here as on the phone:")
                                  .arg(name));
        break;
    }
    openQuestion = question.id;
    openKind = question.kind;
    questionName = name;
    const bool answerable = question.kind != Kind::ShowPasskey && question.kind != Kind::ShowPinCode;

    passkey->setText(shownCode);
    passkey->setVisible(!shownCode.isEmpty());
    // The question and the code are read out together, the code one character at a time.
    QString spoken = questionText->text();
    if (!shownCode.isEmpty())
        spoken += QLatin1Char(' ') + spelledOut(shownCode);
    passkey->setAccessibleName(spoken);
    pairButton->setAccessibleDescription(spoken);
    setAccessibleDescription(spoken);

    code->clear();
    code->setVisible(codeNeeded());
    if (question.kind == Kind::EnterPasskey) {
        code->setMaxLength(PhonePairing::PasskeyDigits);
        code->setValidator(passkeyForm);
        code->setInputMethodHints(Qt::ImhDigitsOnly);
        code->setPlaceholderText(sixDigits(0));
    } else if (question.kind == Kind::EnterPinCode) {
        code->setMaxLength(PhonePairing::MaximumPinCodeLength);
        code->setValidator(pinCodeForm);
        code->setInputMethodHints(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
        code->setPlaceholderText(QString());
    }
    answers->setVisible(answerable);
    checkCode();
    questionBox->show();
    showState();
    // The question is what the user must see now, even from the notification area.
    show();
    raise();
    activateWindow();
    if (answerable) {
        pairButton->setDefault(true);
        if (codeNeeded())
            code->setFocus();
        else
            pairButton->setFocus();
    }
}

bool PairingDialog::codeNeeded() const
{
    return openQuestion != 0
        && (openKind == PhonePairing::Question::Kind::EnterPasskey
            || openKind == PhonePairing::Question::Kind::EnterPinCode);
}

void PairingDialog::checkCode()
{
    // Pair only once the code has its form; PhonePairing checks it the same way.
    bool complete = true;
    if (codeNeeded()) {
        complete = openKind == PhonePairing::Question::Kind::EnterPasskey ? PhonePairing::isPasskey(code->text())
                                                                          : PhonePairing::isPinCode(code->text());
    }
    pairButton->setEnabled(complete);
}

void PairingDialog::answer(bool accepted)
{
    const quint64 id = openQuestion;
    if (id == 0)
        return;
    const bool withCode = codeNeeded();
    const QString typed = code->text();
    if (accepted && withCode && !pairButton->isEnabled())
        return;
    const QString name = questionName;
    closeQuestion();
    if (accepted && withCode)
        pairing->answerWithCode(id, typed);
    else
        pairing->answer(id, accepted);
    if (!accepted) {
        outcome = tr("\"%1\" was refused and is not paired.").arg(name);
        showState();
    }
}

void PairingDialog::closeQuestion()
{
    openQuestion = 0;
    pairButton->setDefault(false);
    code->clear();
    setAccessibleDescription(QString());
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

bool PairingDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Watched only while a close is armed: a key or a click in the dialog means the user reads it.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
            userActive = true;
            autoClose->stop();
            qApp->removeEventFilter(this);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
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
    phoneJustPaired = true;
    userActive = false;
    if (isVisible()) {
        qApp->installEventFilter(this);
        autoClose->start(closeDelay);
    }
    showState();
    Q_EMIT phonePaired(phone);
}

void PairingDialog::clearPaired()
{
    phoneJustPaired = false;
    autoClose->stop();
    qApp->removeEventFilter(this);
}

void PairingDialog::closeIfUnread()
{
    if (userActive)
        return;
    // The pointer resting on it: the user may be reading; asked again a while later.
    if (underMouse()) {
        autoClose->start(closeDelay);
        return;
    }
    qCDebug(lcApp) << "Closing the pairing dialog after the phone paired";
    reject();
}
