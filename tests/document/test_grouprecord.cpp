#include "document/grouprecord.h"
#include "document/sociometrictest.h"
#include "tests/testsupport.h"

#include <QBuffer>

using TestSupport::Int32;

Q_DECLARE_METATYPE(GroupSettings)

namespace
{
GroupSettings ReadBack(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    SociometricTest test;
    test.file.Read(buffer, QStringLiteral("t.KalCir"));
    return GroupRecord::Load(test);
}

QByteArray Ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (const qint32 value : values)
        bytes += Int32(value);
    return bytes;
}
} // namespace

class TestGroupRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storedWithTheTest();
    void lenientReading_data();
    void lenientReading();
};

void TestGroupRecord::storedWithTheTest()
{
    SociometricTest test;
    test.subjects.List().SetSize(5, false);
    const QByteArray before = test.file.ToBytes();

    // The defaults of a test without the record are no change and no record.
    QCOMPARE(GroupRecord::Load(test), GroupSettings());
    GroupRecord::Store(test, GroupSettings(), true);
    QVERIFY(!test.IsChangedByUser());
    QCOMPARE(test.file.ToBytes(), before);

    GroupSettings settings;
    settings.mode = GroupSettings::Mode::Count;
    settings.value = 3;
    settings.balanceSexes = true;
    settings.SetQuestion(1, false);
    settings.together = {{1, 2}, {2, 5}};
    settings.apart = {{3, 4}};
    GroupRecord::Store(test, settings, true);
    QVERIFY(test.IsChangedByUser());
    QCOMPARE(ReadBack(test.file.ToBytes()), settings);

    // Back to the defaults: the record stays, holding them.
    GroupRecord::Store(test, GroupSettings(), true);
    QCOMPARE(ReadBack(test.file.ToBytes()), GroupSettings());
}

void TestGroupRecord::lenientReading_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<GroupSettings>("expected");
    const GroupSettings defaults;
    const QByteArray none = Ints({0, 0});

    QTest::newRow("empty") << QByteArray() << defaults;
    QTest::newRow("ends after the value") << Ints({1, 3}) << defaults;

    GroupSettings flags;
    flags.balanceSexes = true;
    flags.questions = 0b101;
    QTest::newRow("unknown mode keeps the size") << Ints({7, 3, 1, 0b101}) + none << flags;
    QTest::newRow("value out of range") << Ints({1, 11, 1, 0b101}) + none << flags;
    flags.questions = GroupSettings::kAllQuestions;
    QTest::newRow("questions past the tenth") << Ints({0, 4, 1, -1}) + none << flags;

    // Only 1-2 names two different subjects of 1..5 for the first time.
    GroupSettings pairs;
    pairs.together = {{1, 2}};
    QTest::newRow("pairs naming no subject")
        << Ints({0, 4, 0, 1023, 5, 1, 2, 2, 1, 3, 3, 0, 2, 4, 6}) + Ints({0}) << pairs;
    // A count far beyond the data: the pairs that are there.
    pairs.apart = {{2, 3}};
    QTest::newRow("count beyond the data") << Ints({0, 4, 0, 1023, 1, 1, 2, 1000000, 2, 3, 4}) << pairs;
}

void TestGroupRecord::lenientReading()
{
    QFETCH(QByteArray, data);
    QFETCH(GroupSettings, expected);
    SociometricTest test;
    test.subjects.List().SetSize(5, false);
    test.tags.Set(GroupRecord::kTag, data, true);
    QCOMPARE(ReadBack(test.file.ToBytes()), expected);
}

KC_TEST_MAIN(TestGroupRecord)
#include "test_grouprecord.moc"
