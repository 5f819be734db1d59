#include "widgets/startuphelp.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The executable as the Exec value of a desktop entry. The key splits its value at spaces and
// gives meaning to a few more characters, so such a path is quoted; the value is then escaped
// as a desktop entry string, and literal percent signs are doubled to stay clear of field codes.
QString desktopExecValue(const QString &path)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = path;
    if (std::any_of(path.cbegin(), path.cend(), [](QChar c) { return reserved.contains(c); })) {
        argument = QStringLiteral("\"");
        for (QChar c : path) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument += u'"';
    }
    QString value;
    for (QChar c : std::as_const(argument)) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else if (c == u'%')
            value += QStringLiteral("%%");
        else
            value += c;
    }
    return value;
}

} // namespace

StartupHelp::StartupHelp(const QString &executablePath, Steps steps, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Startup Instructions"));
    setMinimumSize(500, 400);

    auto *layout = new QVBoxLayout(this);
    auto *text = new QTextEdit(this);
    text->setReadOnly(true);
    // Selectable so that the path can be copied from the dialog.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setHtml(helpText(executablePath, steps));
    layout->addWidget(text);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

StartupHelp::~StartupHelp() = default;

QString StartupHelp::helpText(const QString &executablePath, Steps steps)
{
    // The path goes into HTML: a folder named with '<' or '&' must show as itself, not as markup.
    if (steps == Steps::Windows) {
        return QStringLiteral(
                   "<p style='font-size:16px; font-weight:bold;'>Follow these steps to add a shortcut to the "
                   "Startup folder:</p><p style='font-size:14px;'>1. Press <b>Win + R</b> to open the Run "
                   "dialog.<br>2. Type <i>shell:startup</i> and press Enter.<br>3. In the folder that opens, "
                   "right-click and select <i>New \u2192 Shortcut</i>.<br>4. In the shortcut wizard, browse to or "
                   "copy/paste the full path to the program's main executable:<p><code>")
            + executablePath.toHtmlEscaped()
            + QStringLiteral(
                   "</code></p><p style='font-size:14px;'>5. Click <i>Next</i>, then give the shortcut a name and "
                   "click <i>Finish</i>.<br><br>Your Calyra will now start automatically when you log in.</p>");
    }
    // The Exec= line is copied as shown: a run of spaces in the path must not fold into one.
    return QStringLiteral(
               "<p style='font-size:16px; font-weight:bold;'>Follow these steps to add a desktop entry to the "
               "autostart folder:</p><p style='font-size:14px;'>1. Open the folder <i>~/.config/autostart</i> in "
               "your home folder; create it if it does not exist.<br>2. In that folder, create a text file named "
               "<i>calyra.desktop</i>.<br>3. Copy these lines into the file; the <i>Exec=</i> line holds the full "
               "path to the program's main executable:</p><p><code>[Desktop Entry]<br>Type=Application<br>"
               "Name=Calyra<br>Exec=<span style='white-space:pre-wrap'>")
        + desktopExecValue(executablePath).toHtmlEscaped()
        + QStringLiteral(
               "</span></code></p><p style='font-size:14px;'>4. Save the file.<br><br>Your Calyra will now start "
               "automatically when you log in.</p>");
}
