#include "answers/choicematrix.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "subjects/testsubjects.h"
#include "tests/testsupport.h"

#include <QBuffer>

using TestSupport::Int32;
using TestSupport::Int64;
using TestSupport::Utf16;

namespace
{
constexpr qint64 kSectionsStart = 126;

QByteArray Text(const QString& text)
{
    return Int32(qint32(text.size())) + Utf16(text);
}

// The framing before the sections: zeros, with slot 2 pointing behind them.
QByteArray Framing()
{
    QByteArray bytes(kSectionsStart, '\0');
    bytes.replace(62, 8, Int64(kSectionsStart));
    return bytes;
}

QByteArray Written(TestSubjects& testSubjects)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(QByteArray(kSectionsStart, '\0'));
    FileStream stream(&buffer, QStringLiteral("out.KalCir"));
    testSubjects.ToFile(stream);
    return buffer.data();
}

QString ReadError(TestSubjects& testSubjects, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FileStream stream(&buffer, QStringLiteral("/tmp/in.KalCir"));
    try
    {
        testSubjects.FromFile(stream);
    }
    catch (const SocioError& e)
    {
        return e.Message();
    }
    return {};
}
} // namespace

class TestTestSubjects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sectionBytesAndReadBack()
    {
        ChoiceMatrix choices;
        TestSubjects testSubjects([&choices](qint32 subjects) { choices.SetSubject(subjects); });
        testSubjects.Description().UserUpdate(QStringLiteral("3ª B"));
        testSubjects.List().SetSize(2, true);
        SubjectRecord& first = testSubjects.List().GetSelected(0);
        first.name.Surname().UserUpdate(QStringLiteral("Rossi"));
        first.note.UserUpdate(QStringLiteral("è"));
        first.box.acceptance.Set(true, 10, -20);
        SubjectRecord& second = testSubjects.List().GetSelected(1);
        second.name.Name().UserUpdate(QStringLiteral("Ada"));
        second.sex.Invert();
        second.box.rejection.Set(true, 300, 400);
        QVERIFY(testSubjects.IsChangedByUser());

        const QByteArray expected = Framing() + Text(QStringLiteral("3ª B")) +
                                    Int32(2)
                                    // subject 1: surname, name, sex, note, positions
                                    + Text(QStringLiteral("Rossi")) + Text(QString()) + QByteArray(1, '\0') +
                                    Text(QStringLiteral("è")) + Int32(10) + Int32(-20) + Int32(0) +
                                    Int32(0)
                                    // subject 2
                                    + Text(QString()) + Text(QStringLiteral("Ada")) + QByteArray(1, '\1') +
                                    Text(QString()) + Int32(0) + Int32(0) + Int32(300) + Int32(400);
        const QByteArray bytes = Written(testSubjects);
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
        QVERIFY(!testSubjects.IsChangedByUser());

        ChoiceMatrix otherChoices;
        TestSubjects other([&otherChoices](qint32 subjects) { otherChoices.SetSubject(subjects); });
        other.Description().UserUpdate(QStringLiteral("old"));
        QCOMPARE(ReadError(other, bytes), QString());
        QCOMPARE(other.Count(), 2);
        QCOMPARE(otherChoices.SubjectCount(), 2);
        QCOMPARE(other.Description().ToString(), QStringLiteral("3ª B"));
        const SubjectRecord& read1 = other.List().GetSelected(0);
        const SubjectRecord& read2 = other.List().GetSelected(1);
        QCOMPARE(read1.id.GetValue(), 1);
        QCOMPARE(read2.id.GetValue(), 2);
        QCOMPARE(read1.name.ToString(true), QStringLiteral("Rossi"));
        QCOMPARE(read1.note.ToString(), QStringLiteral("è"));
        QCOMPARE(read1.box.acceptance.Get(), QPoint(10, -20));
        QVERIFY(read1.sex.IsFemale());
        QCOMPARE(read2.name.ToString(false), QStringLiteral("Ada"));
        QVERIFY(!read2.sex.IsFemale());
        QCOMPARE(read2.box.rejection.Get(), QPoint(300, 400));
        QVERIFY(!other.List().IsChangedByUser());
    }

    void refusesCountsOutsideTheRange_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("101") << 101 << false;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("huge") << 0x7fffffff << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("100") << 100 << true;
    }
    void refusesCountsOutsideTheRange()
    {
        QFETCH(qint32, count);
        QFETCH(bool, accepted);
        QByteArray bytes = Framing() + Text(QString()) + Int32(count);
        for (qint32 k = 0; accepted && k < count; ++k)
            bytes += Text(QStringLiteral("S")) + Text(QString()) + QByteArray(1, '\0') + Text(QString()) +
                     QByteArray(16, '\0');

        ChoiceMatrix choices;
        TestSubjects testSubjects([&choices](qint32 subjects) { choices.SetSubject(subjects); });
        const QString error = ReadError(testSubjects, bytes);
        if (accepted)
        {
            QCOMPARE(error, QString());
            QCOMPARE(testSubjects.Count(), count);
            QCOMPARE(testSubjects.List().GetSelected(count - 1).id.GetValue(), count);
            return;
        }
        QCOMPARE(error, QStringLiteral("The file \"/tmp/in.KalCir\" was not recognized!"));
        QCOMPARE(testSubjects.Count(), 10);
        QCOMPARE(choices.SubjectCount(), 10);
    }

    void truncatedRecordIsAReadFailure()
    {
        ChoiceMatrix choices;
        TestSubjects testSubjects([&choices](qint32 subjects) { choices.SetSubject(subjects); });
        const QByteArray bytes = Framing() + Text(QString()) + Int32(2) + Text(QStringLiteral("Rossi"));
        QCOMPARE(ReadError(testSubjects, bytes),
                 QStringLiteral("Read failure from file, module \"DElemString::FromFile()\"!"));
    }

    void newEmptiesTheDescriptionAndTheList()
    {
        ChoiceMatrix choices;
        TestSubjects testSubjects([&choices](qint32 subjects) { choices.SetSubject(subjects); });
        testSubjects.Description().UserUpdate(QStringLiteral("class"));
        testSubjects.List().SetSize(QStringLiteral("4"));
        testSubjects.List().GetSelected(0).name.Surname().UserUpdate(QStringLiteral("Rossi"));
        testSubjects.New();
        QVERIFY(!testSubjects.Description().HasText());
        QCOMPARE(testSubjects.Count(), 10);
        QCOMPARE(choices.SubjectCount(), 10);
        QVERIFY(!testSubjects.List().GetSelected(0).name.IsFilled());
    }

    void takeDataCopiesEverythingStored()
    {
        ChoiceMatrix choices;
        TestSubjects testSubjects([&choices](qint32 subjects) { choices.SetSubject(subjects); });
        ChoiceMatrix freshChoices;
        TestSubjects fresh([&freshChoices](qint32 subjects) { freshChoices.SetSubject(subjects); });
        fresh.Description().SetText(QStringLiteral("group"));
        fresh.List().SetSize(3, false);
        fresh.List().GetSelected(2).name.Name().SetText(QStringLiteral("Ada"));
        fresh.List().GetSelected(2).box.acceptance.Set(false, 5, 6);

        testSubjects.TakeData(fresh);
        QCOMPARE(testSubjects.Description().ToString(), QStringLiteral("group"));
        QCOMPARE(testSubjects.Count(), 3);
        QCOMPARE(testSubjects.List().GetSelected(2).id.GetValue(), 3);
        QCOMPARE(testSubjects.List().GetSelected(2).name.Name().ToString(), QStringLiteral("Ada"));
        QCOMPARE(testSubjects.List().GetSelected(2).box.acceptance.Get(), QPoint(5, 6));
        QCOMPARE(choices.SubjectCount(), 10); // the document tells the matrix itself
    }
};

KC_TEST_MAIN(TestTestSubjects)
#include "test_subjects.moc"
