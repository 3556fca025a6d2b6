#include "appcore/uilanguage.h"

#include "appcore/program.h"
#include "appcore/settings.h"
#include "language/languages.h"
#include "platform/registry.h"
#include "platform/uitext.h"

#include <QStandardPaths>
#include <array>
#include <initializer_list>

// The value that selects the UI language is named by the program. A full
// path would differ between the build tree and an installed copy (and
// between installations), so the value carries the program's name instead;
// an installer that sets the machine-wide value uses the same name.
const QString UiLanguageKey = QLatin1String(RegistryUiLanguageKey);
const QString UiLanguageValueName = QStringLiteral("flexoro");



QString localeUiLanguage()
{
    // The first of these that is set names the locale of messages.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(var);
        if (!value.isEmpty()) return value.startsWith(QLatin1String("de")) ? QStringLiteral("DE") : QStringLiteral("UK");
    }
    return QStringLiteral("UK");
}

namespace {
// The machine-wide value. No package installer writes a system store on
// Linux, so where the system store does not hold the value, it is the one
// an installer would have set from the user's locale.
QString machineUiLanguage()
{
    TRegistry machine(RegRoot::LocalMachine);
    if (machine.OpenKeyReadOnly(UiLanguageKey))
        if (const auto text = machine.readString(UiLanguageValueName)) return *text;
    return localeUiLanguage();
}
} // namespace

std::optional<bool> userUiGerman()
{
    TRegistry user(RegRoot::CurrentUser);
    if (user.OpenKeyReadOnly(UiLanguageKey))
        if (const auto text = user.readString(UiLanguageValueName)) return *text == QLatin1String("DE");
    return std::nullopt;
}

bool storedUiGerman()
{
    if (const auto german = userUiGerman()) return *german;
    return machineUiLanguage() == QLatin1String("DE");
}

void procDetectMenuLanguage()
{
    if (!programState().UiLanguageRequest) return;
    setUiGerman(true);
    programState().UiLanguageRequest = false;

    TRegistry user(RegRoot::CurrentUser);
    if (!user.OpenKey(UiLanguageKey, true)) {
        // A store that cannot be written still tells the language (its
        // messages say so in it).
        setUiGerman(storedUiGerman());
        return;
    }
    if (const auto text = user.readString(UiLanguageValueName)) {
        setUiGerman(*text == QLatin1String("DE"));
        return;
    }
    user.CloseKey();

    setUiGerman(machineUiLanguage() == QLatin1String("DE"));

    if (user.OpenKey(UiLanguageKey, false)) {
        user.WriteString(UiLanguageValueName, uiGerman() ? QStringLiteral("DE") : QStringLiteral("UK"));
        user.CloseKey();
    }
}

namespace {
// The first of the program names found on PATH, else "-".
QString findProgram(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return QStringLiteral("-");
}
} // namespace

namespace {
// Each browser the program looks for: its name in messages, the programs
// that stand for it on PATH and where its path goes.
struct BrowserEntry {
    const char* name;
    std::initializer_list<const char*> programs;
    QString TBrowserPaths::*path;
};

const std::array<BrowserEntry, 6>& browserTable()
{
    // Internet Explorer's successor is the browser Microsoft ships for Linux.
    static const std::array<BrowserEntry, 6> table = {{
        {"xdg-open", {"xdg-open"}, &TBrowserPaths::Default},
        {"Firefox", {"firefox", "firefox-esr"}, &TBrowserPaths::Firefox},
        {"Opera", {"opera"}, &TBrowserPaths::Opera},
        {"Microsoft Edge", {"microsoft-edge", "microsoft-edge-stable"}, &TBrowserPaths::IExplore},
        {"Chrome / Chromium", {"google-chrome", "google-chrome-stable", "chromium", "chromium-browser"}, &TBrowserPaths::Chrome},
        {"Netscape", {"netscape"}, &TBrowserPaths::Netscape},
    }};
    return table;
}
} // namespace

void procFindBrowsers()
{
    changeProgramSettings([](TSettings& s) {
        for (const BrowserEntry& b : browserTable()) s.Browsers.*b.path = findProgram(b.programs);
    });
}

QString checkedBrowserNames()
{
    // In the order the homepage command tries them.
    static const int order[] = {0, 3, 4, 1, 5, 2};
    QStringList names;
    for (int i : order) names << QLatin1String(browserTable()[i].name);
    return names.join(QStringLiteral(" / "));
}

QStringList browserLaunchOrder()
{
    QStringList programs;
    const TBrowserPaths& paths = programSettings().Browsers;
    for (const QString* path :
         {&paths.Default, &paths.IExplore, &paths.Chrome, &paths.Firefox, &paths.Netscape, &paths.Opera})
        if (*path != QLatin1String("-") && !path->isEmpty()) programs << *path;
    return programs;
}
