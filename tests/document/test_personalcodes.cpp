#include "document/personalcodes.h"
#include "document/sociometrictest.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QSet>

using TestSupport::Int32;

namespace
{
SociometricTest* ReadBack(const QByteArray& file, SociometricTest& test)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    test.file.Read(buffer, QStringLiteral("t.KalCir"));
    return &test;
}

QByteArray Record(qint32 count, const QByteArray& slots)
{
    return Int32(count) + slots;
}
} // namespace

class TestPersonalCodes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alphabetHasNoLookAlikes();
    void drawnCodesAreUnique();
    void typedCodes_data();
    void typedCodes();
    void keptWithTheTest();
    void lenientReading_data();
    void lenientReading();
    void followTheSubjectCount();
};

void TestPersonalCodes::alphabetHasNoLookAlikes()
{
    const QString alphabet = QString::fromLatin1(PersonalCodes::kAlphabet);
    QCOMPARE(alphabet.size(), PersonalCodes::kAlphabetSize);
    QCOMPARE(QSet<QChar>(alphabet.begin(), alphabet.end()).size(), alphabet.size());
    // One character at most of each group that reads alike.
    for (const QString group : {"0O", "1IL", "2Z", "5S", "8B"})
        QCOMPARE(std::count_if(group.begin(), group.end(), [&](QChar c) { return alphabet.contains(c); }), 1);
    for (const QChar c : alphabet)
        QVERIFY(c.isDigit() || c.isUpper());
}

void TestPersonalCodes::drawnCodesAreUnique()
{
    const QStringList old = PersonalCodes::Renewed(100, {});
    QCOMPARE(old.size(), 100);
    const QStringList renewed = PersonalCodes::Renewed(100, old);
    QSet<QString> seen;
    for (const QString& code : old + renewed)
    {
        QVERIFY2(PersonalCodes::IsCode(code), qPrintable(code));
        seen.insert(code);
    }
    // Unique within each list, and no renewed code is an old one.
    QCOMPARE(seen.size(), 200);

    // Completing keeps the codes there are and fills the gaps.
    const QStringList completed = PersonalCodes::Completed({old[0], QString(), old[2], QStringLiteral("bad")});
    QCOMPARE(completed[0], old[0]);
    QCOMPARE(completed[2], old[2]);
    QVERIFY(PersonalCodes::IsCode(completed[1]) && PersonalCodes::IsCode(completed[3]));
    QCOMPARE(QSet<QString>(completed.begin(), completed.end()).size(), 4);
}

void TestPersonalCodes::typedCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint32>("subject");
    // The codes of three subjects; the second has none.
    QTest::newRow("exact") << "7KQ3XDM" << 1;
    QTest::newRow("last subject") << "A0C1E2G" << 3;
    QTest::newRow("lower case, spaces and a hyphen") << " 7kq-3x dm " << 1;
    QTest::newRow("look-alikes read as the alphabet's") << "AOCIEZG" << 3;
    QTest::newRow("L for 1") << "aoclezg" << 3;
    QTest::newRow("one character wrong") << "7KQ3XEM" << 0;
    QTest::newRow("too short") << "7KQ3XD" << 0;
    QTest::newRow("too long") << "7KQ3XDMMM" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("characters outside the alphabet") << "7KQ3XD!" << 0;
}

void TestPersonalCodes::typedCodes()
{
    QFETCH(QString, typed);
    QFETCH(qint32, subject);
    QCOMPARE(PersonalCodes::Find({QStringLiteral("7KQ3XDM"), QString(), QStringLiteral("A0C1E2G")}, typed), subject);
}

void TestPersonalCodes::keptWithTheTest()
{
    SociometricTest test;
    test.subjects.List().SetSize(5, true);
    test.MarkUnchanged();
    const QByteArray without = test.file.ToBytes();
    // Without codes nothing is written: the file is what it was.
    PersonalCodes::Store(test.tags, QStringList(5), true);
    QCOMPARE(test.file.ToBytes(), without);
    QVERIFY(!test.IsChangedByUser());

    const QStringList codes = PersonalCodes::Renewed(5, {});
    PersonalCodes::Store(test.tags, codes, true);
    QVERIFY(test.IsChangedByUser());
    SociometricTest read;
    QCOMPARE(PersonalCodes::Load(ReadBack(test.file.ToBytes(), read)->tags, 5), codes);
    QCOMPARE(read.tags.Get(PersonalCodes::kTag)->left(4), Int32(5));

    // Subjects that come from another file are other pupils: no code stays.
    SociometricTest other;
    other.subjects.List().SetSize(5, true);
    read.TakeSubjects(other);
    QVERIFY(!read.tags.Get(PersonalCodes::kTag));
}

void TestPersonalCodes::lenientReading_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    const QStringList none(3);
    const QByteArray a = "7KQ3XDM", b = "A0C1E2G", c = "HJKMNPR";
    QTest::newRow("three codes") << Record(3, a + b + c) << QStringList{a, b, c};
    QTest::newRow("bytes after the last slot") << Record(3, a + b + c + "xyz") << QStringList{a, b, c};
    QTest::newRow("more codes than subjects") << Record(4, a + b + c + "TUVWXY9") << QStringList{a, b, c};
    QTest::newRow("fewer codes than subjects") << Record(2, a + b) << QStringList{a, b, {}};
    QTest::newRow("a slot outside the alphabet") << Record(3, a + "A0C1EOG" + c) << QStringList{a, {}, c};
    QTest::newRow("a slot of zero bytes") << Record(3, a + QByteArray(7, '\0') + c) << QStringList{a, {}, c};
    QTest::newRow("lower case") << Record(3, a + "a0c1e2g" + c) << QStringList{a, {}, c};
    QTest::newRow("two subjects share a code") << Record(3, a + b + a) << QStringList{{}, b, {}};
    QTest::newRow("empty") << QByteArray() << none;
    QTest::newRow("count cut short") << QByteArray("\3\0") << none;
    QTest::newRow("data shorter than the count") << Record(3, a + b + "HJK") << none;
    QTest::newRow("negative count") << Record(-1, a + b + c) << none;
    QTest::newRow("count past 100 subjects") << Record(101, a + b + c) << none;
}

void TestPersonalCodes::lenientReading()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    SociometricTest test;
    test.subjects.List().SetSize(3, true);
    test.tags.Set(PersonalCodes::kTag, data, false);
    SociometricTest read;
    QCOMPARE(PersonalCodes::Load(ReadBack(test.file.ToBytes(), read)->tags, 3), expected);
}

void TestPersonalCodes::followTheSubjectCount()
{
    SociometricTest test;
    test.subjects.List().SetSize(5, true);
    const QStringList codes = PersonalCodes::Renewed(5, {});
    PersonalCodes::Store(test.tags, codes, true);
    // Subjects 4 and 5 go with their codes; those who come in their places
    // later have none until codes are completed.
    test.subjects.List().SetSize(3, true);
    QCOMPARE(test.tags.Get(PersonalCodes::kTag)->size(), 4 + 3 * PersonalCodes::kLength);
    test.subjects.List().SetSize(6, true);
    const QStringList kept = PersonalCodes::Load(test.tags, 6);
    QCOMPARE(kept, codes.mid(0, 3) + QStringList(3));
    QCOMPARE(PersonalCodes::Completed(kept).mid(0, 3), codes.mid(0, 3));
}

KC_TEST_MAIN(TestPersonalCodes)
#include "test_personalcodes.moc"
