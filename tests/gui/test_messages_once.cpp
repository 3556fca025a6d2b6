#include "mainwindow_fixture.h"
#include "engines/settingsfile.h"
#include <QDir>

namespace {
class MessagesOnce : public MainWindowTest {
protected:
    void startWithTraining1()
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(optionKey(), true));
        reg.WriteBinaryData(QStringLiteral("Behaviour"), storeBytes(0x0743, 2));
        reg.CloseKey();
        messages.clear();
        start();
        QTest::qWait(300);
    }
    void dump()
    {
        for (const auto& m : messages.shown()) printf("MSG: %s\n----\n", m.text.toStdString().c_str());
    }
};
}

TEST_F(MessagesOnce, Experiment_EmptyVerbFile)
{
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"), QString());
    startWithTraining1();
    dump();
}
TEST_F(MessagesOnce, Experiment_FolderVerbFile)
{
    QDir().mkpath(env.path("adir"));
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(optionKey(), true));
    reg.WriteString(QStringLiteral("VerbFile"), env.path("adir"));
    reg.CloseKey();
    startWithTraining1();
    dump();
}
TEST_F(MessagesOnce, Experiment_HugeSettings)
{
    QFile f(dataPath("flexoro_settings.ita"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.resize(MaxDataFileBytes + 10);
    f.close();
    startWithTraining1();
    dump();
}
TEST_F(MessagesOnce, Experiment_ManyEntries)
{
    QStringList lines;
    readTextLines(dataPath("flexoro_settings.ita"), lines);
    int at = -1;
    for (int i = 0; i < lines.size(); ++i) if (lines[i].startsWith('[')) { at = i; break; }
    printf("section %s\n", lines[at].toStdString().c_str());
    for (int i = 0; i < 5005; ++i) lines.insert(at + 1, QStringLiteral("zz%1").arg(i));
    writeTextLines(dataPath("flexoro_settings.ita"), lines);
    startWithTraining1();
    dump();
}
TEST_F(MessagesOnce, Experiment_EmptyTrainingSet)
{
    env.writeFile(QStringLiteral("data/flexoro/flexoro_verbs.ini"),
        "[Options]\r\nLang1 = de\r\nLang2 = du\r\nLang3 = en\r\nLang4 = fr\r\nLang5 = it\r\nLang6 = po\r\nLang7 = sp\r\nLang8 = lt\r\n\r\n[Verbset_1]\r\ngehen = gaan = go = aller = - = ir = ir = ire\r\n");
    startWithTraining1();
    dump();
}
