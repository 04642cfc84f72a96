#include "document/sociometrictest.h"
#include "groups/groupproblem.h"
#include "groups/groupsettings.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

using TestSupport::ErrorOf;

class TestGroupProblem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groupCount_data();
    void groupCount();
    void fromTest();
};

void TestGroupProblem::groupCount_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("groups");
    QTest::addColumn<QString>("error");
    const int size = int(GroupSettings::Mode::Size);
    const int count = int(GroupSettings::Mode::Count);
    const InterfaceLanguage& language = InterfaceLanguage::Active();

    QTest::newRow("24 in fours") << size << 4 << 24 << 6 << QString();
    QTest::newRow("25 in fours: one of five") << size << 4 << 25 << 6 << QString();
    QTest::newRow("26 in fours: two of three") << size << 4 << 26 << 7 << QString();
    QTest::newRow("fewer than a group") << size << 10 << 3 << 1 << QString();
    // An odd class in pairs: one group of three, never a subject alone.
    QTest::newRow("25 in pairs: one of three") << size << 2 << 25 << 12 << QString();
    QTest::newRow("3 in pairs: one of three") << size << 2 << 3 << 1 << QString();
    QTest::newRow("24 in pairs") << size << 2 << 24 << 12 << QString();
    QTest::newRow("size too small") << size << 1 << 24 << 0 << language.GetError(34570, {2, 10});
    QTest::newRow("three groups") << count << 3 << 24 << 3 << QString();
    QTest::newRow("eleven groups") << count << 11 << 24 << 0 << language.GetError(34560, {2, 10});
    QTest::newRow("more groups than subjects") << count << 5 << 4 << 0 << language.GetError(34560, {2, 4});
}

void TestGroupProblem::groupCount()
{
    QFETCH(int, mode);
    QFETCH(int, value);
    QFETCH(int, subjects);
    QFETCH(int, groups);
    QFETCH(QString, error);
    GroupSettings settings;
    settings.mode = GroupSettings::Mode(mode);
    settings.value = value;
    qint32 result = 0;
    QCOMPARE(ErrorOf([&] { result = settings.GroupCount(subjects); }), error);
    QCOMPARE(result, groups);
}

void TestGroupProblem::fromTest()
{
    // Questions positive, negative, positive; the third does not count.
    SociometricTest test;
    TestSupport::MakeMixedQuestions(test.questions.List());
    test.subjects.List().SetSize(6, false);
    test.subjects.List().GetSelected(1).sex.SetValue(1, false);
    test.subjects.List().GetSelected(2).name.Surname().SetText(QStringLiteral("Verdi"));
    test.choices.SetChoices(1, 1, 1, 2);
    test.choices.SetChoices(2, 1, 1, 3);
    test.choices.SetChoices(3, 1, 4, 5);
    GroupSettings settings;
    settings.mode = GroupSettings::Mode::Count;
    settings.value = 2;
    settings.SetQuestion(2, false);
    settings.together = {{2, 1}, {6, 7}};
    settings.apart = {{3, 4}};

    const GroupProblem p = GroupProblem::FromTest(test.choices, test.subjects.List(), settings);
    QCOMPARE(p.subjects, 6);
    QCOMPARE(p.groups, 2);
    QVERIFY(p.Accepts(0, 1));
    QVERIFY(p.Rejects(0, 2));
    QVERIFY(!p.Accepts(3, 4));
    QCOMPARE(std::count(p.accepts.begin(), p.accepts.end(), 1) + std::count(p.rejects.begin(), p.rejects.end(), 1), 2);
    QCOMPARE(p.female, (std::vector<quint8>{1, 0, 1, 1, 1, 1}));
    QCOMPARE(p.together, (std::vector<GroupProblem::Pair>{{0, 1}}));
    QCOMPARE(p.apart, (std::vector<GroupProblem::Pair>{{2, 3}}));
    QCOMPARE(p.Name(2), QStringLiteral("Verdi"));
    QCOMPARE(p.Name(3), QStringLiteral("no. 4"));

    // A subject who chose himself stops the grouping as it stops the analyses.
    test.choices.SetChoices(1, 2, 5, 5);
    QCOMPARE(ErrorOf([&] { GroupProblem::FromTest(test.choices, test.subjects.List(), settings); }),
             InterfaceLanguage::Active().GetError(50090, {5}));
}

KC_TEST_MAIN(TestGroupProblem)
#include "test_groupproblem.moc"
