#include "widgets/startuphelp.h"

#include "widgets/loginstart.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The check box's text, which the help text names too.
QString checkBoxText()
{
    return StartupHelp::tr("Start Calyra when I log in");
}

} // namespace

StartupHelp::StartupHelp(const QString &executablePath, Steps steps, std::unique_ptr<LoginStart> loginStart,
                         QWidget *parent)
    : QDialog(parent), loginStart(std::move(loginStart))
{
    setWindowTitle(tr("Startup Instructions"));
    setMinimumSize(500, 400);

    auto *layout = new QVBoxLayout(this);
    auto *text = new QTextEdit(this);
    text->setReadOnly(true);
    // Selectable so that the path can be copied from the dialog.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setHtml(helpText(executablePath, steps));
    layout->addWidget(text);

    if (steps == Steps::Linux) {
        startAtLogin = new QCheckBox(checkBoxText(), this);
        startAtLogin->setObjectName(QStringLiteral("startAtLogin"));
        startAtLogin->setEnabled(this->loginStart != nullptr);
        // Toggled, however it is (a click, the keyboard, assistive technology's Toggle action);
        // showing what is on disk is kept quiet, so that it never writes.
        connect(startAtLogin, &QCheckBox::toggled, this, &StartupHelp::switchLoginStart);
        layout->addWidget(startAtLogin);
        problem = new QLabel(this);
        problem->setObjectName(QStringLiteral("startAtLoginProblem"));
        problem->setWordWrap(true);
        problem->setTextFormat(Qt::PlainText);
        problem->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
        problem->hide();
        layout->addWidget(problem);
    }

    auto *ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

StartupHelp::~StartupHelp() = default;

void StartupHelp::showEvent(QShowEvent *event)
{
    if (problem)
        problem->hide();
    showLoginStart();
    QDialog::showEvent(event);
}

void StartupHelp::showLoginStart()
{
    if (startAtLogin && loginStart) {
        const QSignalBlocker quiet(startAtLogin);
        startAtLogin->setChecked(loginStart->isEnabled());
    }
}

void StartupHelp::switchLoginStart(bool enabled)
{
    if (!loginStart)
        return;
    const QString failure = loginStart->setEnabled(enabled);
    problem->setText(failure);
    problem->setVisible(!failure.isEmpty());
    // What is on disk now, whether the change worked or not.
    showLoginStart();
}

QString StartupHelp::helpText(const QString &executablePath, Steps steps)
{
    // The path goes into HTML: a folder named with '<' or '&' must show as itself, not as markup.
    if (steps == Steps::Windows) {
        //: Shown on Windows only. Keep "Win + R" and "shell:startup"; name the dialogs, menu entries and
        //: buttons as Windows names them in your language.
        return tr("<p style='font-size:16px; font-weight:bold;'>Follow these steps to add a shortcut to the "
                  "Startup folder:</p><p style='font-size:14px;'>1. Press <b>Win + R</b> to open the Run "
                  "dialog.<br>2. Type <i>shell:startup</i> and press Enter.<br>3. In the folder that opens, "
                  "right-click and select <i>New → Shortcut</i>.<br>4. In the shortcut wizard, browse to or "
                  "copy/paste the full path to the program's main executable:<p><code>%1</code></p><p "
                  "style='font-size:14px;'>5. Click <i>Next</i>, then give the shortcut a name and click "
                  "<i>Finish</i>.<br><br>Your Calyra will now start automatically when you log in.</p>")
            .arg(executablePath.toHtmlEscaped());
    }
    // A run of spaces in the path must show as it is, not fold into one.
    return tr("<p style='font-size:16px; font-weight:bold;'>Calyra can start by itself each time you log "
              "in.</p><p style='font-size:14px;'>Tick <i>%1</i> below and your desktop starts this program at "
              "every login:</p><p><code><span style='white-space:pre-wrap'>%2</span></code></p><p "
              "style='font-size:14px;'>Untick it and Calyra starts only when you start it yourself. The choice "
              "is kept in your autostart folder, where your desktop's own settings can change it too.</p>")
        .arg(checkBoxText().toHtmlEscaped(), executablePath.toHtmlEscaped());
}
