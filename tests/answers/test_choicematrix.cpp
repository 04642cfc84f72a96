#include "answers/choicematrix.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "tests/testsupport.h"

#include <QBuffer>

namespace
{
using TestSupport::ErrorOf;

// A stream over memory with an empty file header and section table, as the
// writer leaves it before the first section.
struct MemoryFile
{
    QBuffer buffer;
    FileStream stream{&buffer, QStringLiteral("memory.KalCir")};
    MemoryFile()
    {
        buffer.open(QIODevice::ReadWrite);
        buffer.write(QByteArray(126, '\0'));
    }
};
} // namespace

class TestChoiceMatrix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newDocumentIsEmpty();
    void answersResizeKeepsCellsInPlace();
    void questionsResizeKeepsCellsInPlace();
    void fewerSubjectsClearDanglingChoices();
    void zeroCountKeepsShape();
    void setChoicesOutsideMatrixFails();
    void verify_data();
    void verify();
    void sectionLayout();
    void readDropsValuesNamingNoSubject();
    void counts_data();
    void counts();
    void targetFrequency();
};

void TestChoiceMatrix::newDocumentIsEmpty()
{
    SociometricTest test;
    QCOMPARE(test.choices.QuesCount(), 5);
    QCOMPARE(test.choices.AnswerCount(), 3);
    for (qint32 s = 1; s <= test.choices.SubjectCount(); ++s)
        QCOMPARE(test.choices.GetSubjectSummary(s), QStringLiteral("0 of 15"));
    QVERIFY(!test.choices.IsChangedByUser());

    test.choices.SetChoices(1, 1, 1, 2);
    test.choices.SetChoices(5, 3, 1, 7);
    test.choices.SetChoices(2, 2, 1, 0);
    QVERIFY(test.choices.IsChangedByUser());
    QCOMPARE(test.choices.GetSubjectSummary(1), QStringLiteral("2 of 15"));
    QCOMPARE(test.choices.GetSubjectSummary(2), QStringLiteral("0 of 15"));
}

void TestChoiceMatrix::answersResizeKeepsCellsInPlace()
{
    SociometricTest test;
    // Every cell holds a value that encodes its own position.
    auto code = [](qint32 q, qint32 r, qint32 s) { return q * 100 + r * 10 + s; };
    for (qint32 q = 1; q <= 5; ++q)
        for (qint32 r = 1; r <= 3; ++r)
            for (qint32 s = 1; s <= 10; ++s)
                test.choices.SetChoices(q, r, s, code(q, r, s));

    test.answers.number.SetValue(5, true);
    QCOMPARE(test.choices.AnswerCount(), 5);
    for (qint32 q = 1; q <= 5; ++q)
        for (qint32 s = 1; s <= 10; ++s)
        {
            for (qint32 r = 1; r <= 3; ++r)
                QCOMPARE(test.choices.GetChoices(q, r, s), code(q, r, s));
            QCOMPARE(test.choices.GetChoices(q, 4, s), 0);
            QCOMPARE(test.choices.GetChoices(q, 5, s), 0);
        }

    test.answers.number.SetValue(2, true);
    test.answers.number.SetValue(3, true);
    for (qint32 q = 1; q <= 5; ++q)
        for (qint32 s = 1; s <= 10; ++s)
        {
            QCOMPARE(test.choices.GetChoices(q, 1, s), code(q, 1, s));
            QCOMPARE(test.choices.GetChoices(q, 2, s), code(q, 2, s));
            QCOMPARE(test.choices.GetChoices(q, 3, s), 0); // dropped for good
        }
}

void TestChoiceMatrix::questionsResizeKeepsCellsInPlace()
{
    SociometricTest test;
    test.choices.SetChoices(2, 3, 4, 9);
    test.choices.SetChoices(5, 1, 1, 3);
    QVERIFY(test.choices.IsChangedByUser());
    test.questions.List().SetSize(3, true);
    QCOMPARE(test.choices.GetChoices(2, 3, 4), 9);
    test.questions.List().SetSize(5, true);
    QCOMPARE(test.choices.GetChoices(2, 3, 4), 9);
    QCOMPARE(test.choices.GetChoices(5, 1, 1), 0);
    // The surviving cell kept its change state through both reshapes.
    test.choices.SetChoices(2, 3, 4, 9);
    QVERIFY(test.choices.IsChangedByUser());
}

void TestChoiceMatrix::fewerSubjectsClearDanglingChoices()
{
    SociometricTest test;
    QCOMPARE(test.choices.SubjectCount(), 10);
    test.choices.SetChoices(1, 1, 1, 9);  // names a subject about to go
    test.choices.SetChoices(1, 2, 1, 8);  // names the last subject kept
    test.choices.SetChoices(3, 3, 2, 10); // names a subject about to go
    test.choices.SetChoices(2, 1, 9, 1);  // belongs to a subject about to go
    test.choices.SetChoices(4, 1, 3, 0);
    test.choices.SetChoices(4, 2, 3, 250); // no choice at all: left as entered

    test.choices.SetSubject(8);
    QCOMPARE(test.choices.SubjectCount(), 8);
    QCOMPARE(test.choices.GetChoices(1, 1, 1), 0);
    QCOMPARE(test.choices.GetChoices(1, 2, 1), 8);
    QCOMPARE(test.choices.GetChoices(3, 3, 2), 0);
    QCOMPARE(test.choices.GetChoices(4, 2, 3), 250);
    QCOMPARE(test.choices.GetSubjectSummary(1), QStringLiteral("1 of 15"));

    // Subjects 9 and 10 come back with empty cells.
    test.choices.SetSubject(10);
    QCOMPARE(test.choices.GetChoices(2, 1, 9), 0);
}

void TestChoiceMatrix::zeroCountKeepsShape()
{
    SociometricTest test;
    test.choices.SetChoices(5, 3, 10, 4);
    test.choices.SetQuestion(0);
    QCOMPARE(test.choices.GetChoices(5, 3, 10), 4);
    test.choices.SetQuestion(5);
    QCOMPARE(test.choices.GetChoices(5, 3, 10), 4);
}

void TestChoiceMatrix::setChoicesOutsideMatrixFails()
{
    SociometricTest test;
    QCOMPARE(ErrorOf([&] { test.choices.SetChoices(6, 1, 1, 2); }),
             InterfaceLanguage::Active().GetError(50020, {"DDesi::SetDesi()"}));
    QCOMPARE(ErrorOf([&] { test.choices.GetChoices(1, 4, 1); }),
             InterfaceLanguage::Active().GetError(50020, {"DDesi::GetDesi()"}));
    QCOMPARE(ErrorOf([&] { test.choices.SetSubject(-1); }),
             InterfaceLanguage::Active().GetError(50020, {"DDesi::SetSubj()"}));
    QVERIFY(!test.choices.IsChangedByUser());
}

void TestChoiceMatrix::verify_data()
{
    // Cells as (question, rank, subject, value); 0 expected means no error.
    QTest::addColumn<QList<QList<int>>>("cells");
    QTest::addColumn<int>("selfChooser");

    QTest::newRow("empty") << QList<QList<int>>{} << 0;
    QTest::newRow("question order first") << QList<QList<int>>{{3, 1, 2, 2}, {2, 3, 4, 4}} << 4;
    QTest::newRow("rank before subject") << QList<QList<int>>{{1, 2, 1, 1}, {1, 1, 5, 5}} << 5;
    QTest::newRow("subject order within a rank") << QList<QList<int>>{{1, 1, 7, 7}, {1, 1, 6, 6}} << 6;
    QTest::newRow("twice the same, empty ranks, missing subject")
        << QList<QList<int>>{{1, 1, 3, 5}, {1, 2, 3, 5}, {2, 1, 1, 99}} << 0;
}

void TestChoiceMatrix::verify()
{
    QFETCH(QList<QList<int>>, cells);
    QFETCH(int, selfChooser);
    ChoiceMatrix choices;
    choices.SetQuestion(5);
    choices.SetAnswer(3);
    choices.SetSubject(100);
    for (const QList<int>& cell : cells)
        choices.SetChoices(cell[0], cell[1], cell[2], cell[3]);
    const QString expected = selfChooser ? InterfaceLanguage::Active().GetError(50090, {selfChooser}) : QString();
    QCOMPARE(ErrorOf([&] { choices.Verify(); }), expected);
}

void TestChoiceMatrix::sectionLayout()
{
    ChoiceMatrix choices;
    choices.SetQuestion(2);
    choices.SetAnswer(3);
    choices.SetSubject(4);
    choices.SetChoices(2, 1, 3, 4);
    choices.SetChoices(1, 1, 1, 2);
    choices.SetChoices(2, 3, 4, 1);

    MemoryFile file;
    choices.ToFile(file.stream);
    QVERIFY(!choices.IsChangedByUser());
    const QByteArray bytes = file.buffer.data();
    QCOMPARE(bytes.mid(70, 8), TestSupport::Int64(126));
    const QByteArray section = bytes.mid(126);
    QCOMPARE(section.size(), 96);
    QCOMPARE(section.mid(56, 4), TestSupport::Int32(4));
    QCOMPARE(section.mid(0, 4), TestSupport::Int32(2));
    QCOMPARE(section.mid(92, 4), TestSupport::Int32(1));
    QCOMPARE(section.count(char(0)), 96 - 3);

    ChoiceMatrix read;
    read.SetQuestion(2);
    read.SetAnswer(3);
    read.SetSubject(4);
    file.stream.Seek(0);
    read.FromFile(file.stream);
    QCOMPARE(read.GetChoices(2, 1, 3), 4);
    QCOMPARE(read.GetChoices(1, 1, 1), 2);
    QCOMPARE(read.GetChoices(2, 3, 4), 1);
    QVERIFY(!read.IsChangedByUser());
}

void TestChoiceMatrix::readDropsValuesNamingNoSubject()
{
    MemoryFile file;
    file.buffer.seek(70);
    file.buffer.write(TestSupport::Int64(126));
    file.buffer.seek(126);
    for (qint32 value : {3, 4, 5, 101, -2, 0})
        file.buffer.write(TestSupport::Int32(value));

    ChoiceMatrix choices;
    choices.SetQuestion(1);
    choices.SetAnswer(1);
    choices.SetSubject(6);
    choices.SetChoices(1, 1, 6, 2); // overwritten by the file
    choices.SetSubject(4);
    choices.SetSubject(6);
    file.stream.Seek(0);
    choices.FromFile(file.stream);
    const QList<qint32> expected{3, 4, 5, 0, 0, 0};
    for (qint32 s = 1; s <= 6; ++s)
        QCOMPARE(choices.GetChoices(1, 1, s), expected[s - 1]);

    choices.SetSubject(4);
    file.stream.Seek(0);
    choices.FromFile(file.stream);
    QCOMPARE(choices.GetChoices(1, 1, 3), 0); // subject 5 does not exist in a test of 4
    QCOMPARE(choices.GetChoices(1, 1, 2), 4);
}

// The fixture of the counts: 4 questions, 3 answers, 5 subjects.
//   q1 (+, all analyses): s1 names 2, 2, 4; s3 names 2
//   q2 (+, all analyses): s1 names 2, 4; s2 names 3
//   q3 (-, all analyses): s2 names 1; s4 names 1, 1
//   q4 (+, bar graph only): s5 names 2, 3
namespace
{
void FillCountsFixture(SociometricTest& test)
{
    test.questions.List().SetSize(4, true);
    test.choices.SetSubject(5);
    test.questions.List().GetSelected(2).type.Invert();
    QuestionRecord& q4 = test.questions.List().GetSelected(3);
    q4.targetDiagram.ToGraph(false);
    q4.sociogramAnalysis.ToGraph(false);
    q4.metricTable.ToGraph(false);
    const QList<QList<int>> cells{{1, 1, 1, 2}, {1, 2, 1, 2}, {1, 3, 1, 4}, {1, 1, 3, 2}, {2, 1, 1, 2}, {2, 2, 1, 4},
                                  {2, 1, 2, 3}, {3, 1, 2, 1}, {3, 1, 4, 1}, {3, 2, 4, 1}, {4, 1, 5, 2}, {4, 2, 5, 3}};
    for (const QList<int>& cell : cells)
        test.choices.SetChoices(cell[0], cell[1], cell[2], cell[3]);
}
} // namespace

void TestChoiceMatrix::counts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("subject");
    QTest::addColumn<QString>("flags"); // b bar, t target, s sociogram, m metric table
    QTest::addColumn<int>("expected");

    QTest::newRow("acc tot: ranks and questions add up") << "AccTot" << 2 << "b" << 5;
    QTest::newRow("acc tot: target leaves q4 out") << "AccTot" << 2 << "t" << 4;
    QTest::newRow("acc tot: several analyses") << "AccTot" << 2 << "ts" << 4;
    QTest::newRow("acc tot: no analysis") << "AccTot" << 2 << "" << 0;
    QTest::newRow("acc tot: negative never accepts") << "AccTot" << 1 << "bts" << 0;
    QTest::newRow("acc tot: no subject") << "AccTot" << 0 << "b" << 0;
    QTest::newRow("rej tot") << "RejTot" << 1 << "b" << 3;
    QTest::newRow("rej tot: positive never rejects") << "RejTot" << 2 << "bts" << 0;
    QTest::newRow("acc sbj: distinct choosers") << "AccSbj" << 2 << "b" << 3;
    QTest::newRow("acc sbj: metric leaves q4 out") << "AccSbj" << 2 << "m" << 2;
    QTest::newRow("acc sbj: no analysis") << "AccSbj" << 2 << "" << 0;
    QTest::newRow("rej sbj") << "RejSbj" << 1 << "m" << 2;
    QTest::newRow("out acc: distinct across questions") << "OutAcc" << 1 << "m" << 2;
    QTest::newRow("out acc: bar graph only question") << "OutAcc" << 5 << "b" << 2;
    QTest::newRow("out acc: filtered out") << "OutAcc" << 5 << "m" << 0;
    QTest::newRow("out rej: same subject twice") << "OutRej" << 4 << "m" << 1;
    QTest::newRow("out rej: acceptances ignored") << "OutRej" << 1 << "bstm" << 0;
}

void TestChoiceMatrix::counts()
{
    QFETCH(QString, count);
    QFETCH(int, subject);
    QFETCH(QString, flags);
    QFETCH(int, expected);
    SociometricTest test;
    FillCountsFixture(test);
    const bool b = flags.contains('b'), t = flags.contains('t'), s = flags.contains('s'), m = flags.contains('m');
    qint32 result = -1;
    if (count == "AccTot")
        result = test.choices.GetSubjectAcceptedTotal(subject, b, t, s);
    else if (count == "RejTot")
        result = test.choices.GetSubjectRejectedTotal(subject, b, t, s);
    else if (count == "AccSbj")
        result = test.choices.GetSubjectAcceptedSubject(subject, b, t, s, m);
    else if (count == "RejSbj")
        result = test.choices.GetSubjectRejectedSubject(subject, b, t, s, m);
    else if (count == "OutAcc")
        result = test.choices.GetOutAcceptedSubject(subject, b, t, s, m);
    else if (count == "OutRej")
        result = test.choices.GetOutRejectedSubject(subject, b, t, s, m);
    QCOMPARE(result, expected);
}

void TestChoiceMatrix::targetFrequency()
{
    SociometricTest test;
    FillCountsFixture(test); // q1, q2 positive and selected; q3 negative; q4 not selected
    QCOMPARE(test.choices.GetTargetFrequency(), 6);
    test.answers.number.SetValue(4, true);
    QCOMPARE(test.choices.GetTargetFrequency(), 8);
    for (qint32 q = 0; q < 4; ++q)
        test.questions.List().GetSelected(q).targetDiagram.ToGraph(false);
    QCOMPARE(test.choices.GetTargetFrequency(), 0);
    QCOMPARE(test.choices.GetSubjectAcceptedTotal(2, false, true, false), 0);

    // Without the question list the counts cannot tell the polarity.
    ChoiceMatrix unbound;
    unbound.SetQuestion(1);
    unbound.SetAnswer(1);
    unbound.SetSubject(2);
    QCOMPARE(ErrorOf([&] { unbound.GetTargetFrequency(); }),
             InterfaceLanguage::Active().GetError(50020, {"DDesi::GetTargetFrequency()"}));
}

KC_TEST_MAIN(TestChoiceMatrix)
#include "test_choicematrix.moc"
