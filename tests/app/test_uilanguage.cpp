#include "appcore/common.h"
#include "appcore/settings.h"
#include "appcore/uilanguage.h"
#include "platform/registry.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void set(const char* name, const char* value)
    {
        if (!m_saved.count(name)) m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        if (value) qputenv(name, value);
        else qunsetenv(name);
    }
    ~EnvGuard()
    {
        for (const auto& [name, value] : m_saved) {
            if (value) qputenv(name.c_str(), *value);
            else qunsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<QByteArray>> m_saved;
};

std::optional<QString> userValue()
{
    TRegistry reg(RegRoot::CurrentUser);
    if (!reg.OpenKeyReadOnly(UiLanguageKey)) return std::nullopt;
    return reg.readString(UiLanguageValueName);
}

void setUserValue(const QString& text)
{
    TRegistry reg(RegRoot::CurrentUser);
    ASSERT_TRUE(reg.OpenKey(UiLanguageKey, true));
    reg.WriteString(UiLanguageValueName, text);
}

class UiLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        locale.set("LC_ALL", nullptr);
        locale.set("LC_MESSAGES", nullptr);
        locale.set("LANG", "en_GB.UTF-8");
    }
    // The machine-wide store as an installer would leave it.
    void setMachineValue(const QString& text)
    {
        env.writeBytes(QStringLiteral("etc/flexoro/registry.reg"),
                       QStringLiteral("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Borland\\Locales]\r\n\"%1\"=\"%2\"\r\n")
                           .arg(UiLanguageValueName, text)
                           .toUtf8());
        resetRegistryCache();
    }
    bool detect()
    {
        UiLanguageRequest = true;
        procDetectMenuLanguage();
        EXPECT_FALSE(UiLanguageRequest);
        return uiGerman();
    }
    TestEnv env;
    EnvGuard locale;
};

} // namespace

TEST_F(UiLanguage, MachineValueIsCopiedOnceThenTheUsersValueDecides)
{
    setMachineValue(QStringLiteral("UK"));
    EXPECT_FALSE(detect());
    EXPECT_EQ(userValue(), QStringLiteral("UK"));

    // From now on the machine-wide value no longer matters.
    setMachineValue(QStringLiteral("DE"));
    EXPECT_FALSE(detect());

    const struct {
        const char* user;
        bool german;
    } cases[] = {{"DE", true}, {"de", false}, {"UK", false}, {"", false}, {"DE ", false}};
    for (const auto& c : cases) {
        setUserValue(QString::fromLatin1(c.user));
        EXPECT_EQ(detect(), c.german) << '"' << c.user << '"';
        EXPECT_EQ(userValue(), QString::fromLatin1(c.user));   // never rewritten
    }
}

TEST_F(UiLanguage, RunsOnlyOnRequest)
{
    setUserValue(QStringLiteral("UK"));
    EXPECT_FALSE(detect());
    setUiGerman(true);
    procDetectMenuLanguage();   // UiLanguageRequest is now False
    EXPECT_TRUE(uiGerman());
}

TEST_F(UiLanguage, WithoutAMachineValueTheLocaleDecidesAsAnInstallerWould)
{
    const struct {
        const char *lcAll, *lcMessages, *lang;
        bool german;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", true},
        {nullptr, nullptr, "de_AT", true},
        {nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, "de_CH.UTF-8", "en_GB", true},
        {"C", nullptr, "de_DE.UTF-8", false},      // LC_ALL overrides LANG
        {"de_DE", "en_US", "en_US", true},
        {"", nullptr, "de_DE", true},             // an empty variable counts as unset
        {nullptr, nullptr, "DE_de", false},
    };
    for (const auto& c : cases) {
        locale.set("LC_ALL", c.lcAll);
        locale.set("LC_MESSAGES", c.lcMessages);
        locale.set("LANG", c.lang);
        const QString expected = c.german ? QStringLiteral("DE") : QStringLiteral("UK");
        EXPECT_EQ(localeUiLanguage(), expected) << (c.lang ? c.lang : "-");
        // A fresh user store takes the value and keeps it.
        QFile::remove(env.path(QStringLiteral("config/flexoro/registry.reg")));
        resetRegistryCache();
        EXPECT_EQ(detect(), c.german);
        EXPECT_EQ(userValue(), expected);
    }
    // The system store holds the key but not our value: still the locale.
    locale.set("LANG", "de_DE");
    env.writeBytes(QStringLiteral("etc/flexoro/registry.reg"),
                   QByteArray("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Borland\\Locales]\r\n\"/opt/other\"=\"UK\"\r\n"));
    QFile::remove(env.path(QStringLiteral("config/flexoro/registry.reg")));
    resetRegistryCache();
    EXPECT_TRUE(detect());
}

TEST_F(UiLanguage, UserStoreThatCannotBeWrittenStillDecides)
{
    // The machine's value decides while the user's store cannot be written.
    setMachineValue(QStringLiteral("UK"));
    env.writeFile(QStringLiteral("blocked"), QStringLiteral("x"));
    setRegistryFilePath(RegRoot::CurrentUser, env.path(QStringLiteral("blocked/registry.reg")));
    setUiGerman(true);
    EXPECT_FALSE(detect());

    setMachineValue(QStringLiteral("DE"));
    EXPECT_TRUE(detect());
}

TEST(Browsers, FoundOnThePathInTheirOrder)
{
    TestEnv env;
    EnvGuard path;
    const QString bin = env.path(QStringLiteral("bin"));
    QDir().mkpath(bin);
    auto program = [&](const char* name) {
        QFile f(bin + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    program("xdg-open");
    program("firefox-esr");
    program("chromium");
    program("google-chrome");
    program("opera.txt");   // not the program's name
    path.set("PATH", bin.toUtf8().constData());

    changeProgramSettings([](TSettings& s) { s.Browsers.Netscape = QStringLiteral("/stale"); });
    const TBrowserPaths& paths = programSettings().Browsers;
    procFindBrowsers();
    EXPECT_EQ(paths.Default, bin + QStringLiteral("/xdg-open"));
    EXPECT_EQ(paths.Firefox, bin + QStringLiteral("/firefox-esr"));
    EXPECT_EQ(paths.Chrome, bin + QStringLiteral("/google-chrome"));   // the first name of the list wins
    EXPECT_EQ(paths.Opera, QStringLiteral("-"));
    EXPECT_EQ(paths.IExplore, QStringLiteral("-"));
    EXPECT_EQ(paths.Netscape, QStringLiteral("-"));
    EXPECT_EQ(browserLaunchOrder(), (QStringList{bin + QStringLiteral("/xdg-open"), bin + QStringLiteral("/google-chrome"),
                                                 bin + QStringLiteral("/firefox-esr")}));

    path.set("PATH", env.path(QStringLiteral("empty")).toUtf8().constData());
    procFindBrowsers();
    EXPECT_EQ(programSettings().Browsers.Default, QStringLiteral("-"));
    EXPECT_TRUE(browserLaunchOrder().isEmpty());
}
