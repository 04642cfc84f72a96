#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

#include <QTemporaryDir>

namespace
{
using TestSupport::ErrorOf;

// Every stored field of every question, for whole-list comparisons.
QStringList Fields(const QuestionList& list)
{
    QStringList fields{QString::number(list.GetSize())};
    for (qint32 k = 0; k < list.GetSize(); ++k)
    {
        const QuestionRecord& e = list.GetSelected(k);
        fields << QStringLiteral("%1|%2|%3%4%5%6")
                      .arg(e.type.GetValue())
                      .arg(e.text.ToString())
                      .arg(e.barGraph.GetValue())
                      .arg(e.targetDiagram.GetValue())
                      .arg(e.sociogramAnalysis.GetValue())
                      .arg(e.metricTable.GetValue());
    }
    return fields;
}
} // namespace

class TestQuestionList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void setSizeFromText_data();
    void setSizeFromText();
    void growAndShrinkKeepQuestions();
    void sizeChangeStates();
    void invertTwice();
    void gridAndSummary();
    void sociogramList();
    void versionOneRecords();
    void roundTripTenQuestions();
};

void TestQuestionList::defaults()
{
    SociometricTest test;
    const QuestionList& list = test.questions.List();
    QCOMPARE(list.GetSize(), 5);
    for (qint32 k = 0; k < 5; ++k)
        QCOMPARE(Fields(list)[k + 1], QStringLiteral("1||1111"));
    QCOMPARE(list.SummaryText(), QStringLiteral("5 questions: 5 positive, 0 negative"));
    QVERIFY(!test.questions.IsChangedByUser());
    QCOMPARE(ErrorOf([&] { list.GetSelected(5); }),
             InterfaceLanguage::Active().GetError(50020, {"DQuesList::GetSelected()"}));
    QCOMPARE(ErrorOf([&] { list.GetSelected(-1); }),
             InterfaceLanguage::Active().GetError(50020, {"DQuesList::GetSelected()"}));
}

void TestQuestionList::setSizeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size"); // 0: refused
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "10" << 10;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("below") << "0" << 0;
    QTest::newRow("above") << "11" << 0;
    QTest::newRow("negative") << "-3" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("fraction") << "2.5" << 0;
    QTest::newRow("number and letters") << "4x" << 0;
}

void TestQuestionList::setSizeFromText()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    SociometricTest test;
    QuestionList& list = test.questions.List();
    const QString error = ErrorOf([&] { list.SetSize(text); });
    if (size)
    {
        QCOMPARE(error, QString());
        QCOMPARE(list.GetSize(), size);
        QCOMPARE(test.choices.QuesCount(), size);
        QVERIFY(test.questions.IsChangedByUser());
    }
    else
    {
        QCOMPARE(error, InterfaceLanguage::Active().GetError(50050, {1, 10}));
        QCOMPARE(list.GetSize(), 5);
        QCOMPARE(test.choices.QuesCount(), 5);
        QVERIFY(!test.questions.IsChangedByUser());
    }
}

void TestQuestionList::growAndShrinkKeepQuestions()
{
    SociometricTest test;
    QuestionList& list = test.questions.List();
    for (qint32 k = 0; k < 5; ++k)
        list.GetSelected(k).text.UserUpdate(QStringLiteral("Q%1").arg(k + 1));
    list.GetSelected(3).type.Invert();
    list.GetSelected(4).targetDiagram.ToGraph(false);
    const QStringList before = Fields(list);

    list.SetSize(QStringLiteral("10"));
    QCOMPARE(Fields(list).mid(1, 5), before.mid(1));
    for (qint32 k = 5; k < 10; ++k)
        QCOMPARE(Fields(list)[k + 1], QStringLiteral("1||1111"));

    list.SetSize(QStringLiteral("3"));
    QCOMPARE(Fields(list).mid(1), before.mid(1, 3));
    QCOMPARE(test.choices.QuesCount(), 3);

    // A program change rebuilds the list from defaults.
    list.SetSize(3, false);
    QCOMPARE(Fields(list)[1], QStringLiteral("1||1111"));
}

void TestQuestionList::sizeChangeStates()
{
    SociometricTest test;
    QuestionList& list = test.questions.List();
    list.SetSize(5, true);
    QVERIFY(!test.questions.IsChangedByUser());
    list.SetSize(6, false);
    QVERIFY(!test.questions.IsChangedByUser());
    list.SetSize(4, true);
    QVERIFY(test.questions.IsChangedByUser());
}

void TestQuestionList::invertTwice()
{
    SociometricTest test;
    QuestionRecord& record = test.questions.List().GetSelected(2);
    QCOMPARE(record.type.Invert(), QStringLiteral("Negative"));
    QVERIFY(record.type.IsNegative());
    QCOMPARE(record.type.Invert(), QStringLiteral("Positive"));
    QVERIFY(record.type.IsPositive());
    QVERIFY(test.questions.IsChangedByUser());
}

void TestQuestionList::gridAndSummary()
{
    SociometricTest test;
    QuestionList& list = test.questions.List();
    TestSupport::MakeMixedQuestions(list);
    QCOMPARE(list.GridRow(1), (QStringList{"2", "Negative", "Question 2"}));
    QCOMPARE(list.SummaryText(), QStringLiteral("3 questions: 2 positive, 1 negative"));

    InterfaceLanguage italian(InterfaceLanguage::Italian);
    QCOMPARE(list.GridRow(0)[1], QStringLiteral("Positiva"));
}

void TestQuestionList::sociogramList()
{
    SociometricTest test;
    QuestionList& list = test.questions.List();
    TestSupport::MakeMixedQuestions(list);
    using Items = QList<QuestionList::CheckItem>;
    QCOMPARE(list.ListItemsSociogram(true), (Items{{"Question n.1", true}, {"Question n.3", true}}));
    QCOMPARE(list.ListItemsSociogram(false), (Items{{"Question n.2", true}}));

    list.SetSociogramSelected(true, {true, false});
    QVERIFY(list.GetSelected(0).sociogramAnalysis.IsRequested());
    QVERIFY(list.GetSelected(1).sociogramAnalysis.IsRequested());
    QVERIFY(!list.GetSelected(2).sociogramAnalysis.IsRequested());

    list.SetSociogramSelected(false, {false});
    QVERIFY(!list.GetSelected(1).sociogramAnalysis.IsRequested());
    QVERIFY(list.GetSelected(0).sociogramAnalysis.IsRequested());
    QCOMPARE(list.ListItemsSociogram(true), (Items{{"Question n.1", true}, {"Question n.3", false}}));
}

void TestQuestionList::versionOneRecords()
{
    using namespace TestSupport;
    QTemporaryDir dir;
    const QString path = dir.filePath("old.KalCir");
    QByteArray file = Utf16("Zelvor71Kaleidocircle") + Int32(1) + Int64(126) + QByteArray(72, '\0');
    // Two version-1 records: type, text, three flags.
    file += Int32(2);
    file += QByteArray(1, '\0') + Int32(2) + Utf16("Ab") + QByteArray("\x01\x00\x01", 3);
    file += QByteArray(1, '\1') + Int32(0) + QByteArray("\x00\x01\x00", 3);
    WriteFile(path, file);

    SociometricTest test;
    test.file.ReadOnlyQuestions(path);
    QCOMPARE(Fields(test.questions.List()), (QStringList{"2", "0|Ab|1011", "1||0101"}));
    QCOMPARE(test.choices.QuesCount(), 2);
    QVERIFY(test.questions.IsChangedByUser()); // an import is the user's change

    // Written back, every record carries the metric table flag.
    const QString again = dir.filePath("new.KalCir");
    test.file.Write(again);
    const QByteArray written = ReadFile(again);
    QCOMPARE(written.mid(126, 4), Int32(2));
    QCOMPARE(written.mid(130, 13), QByteArray(1, '\0') + Int32(2) + Utf16("Ab") + QByteArray("\x01\x00\x01\x01", 4));
    QCOMPARE(written.mid(143, 9), QByteArray(1, '\1') + Int32(0) + QByteArray("\x00\x01\x00\x01", 4));
    QCOMPARE(written.mid(54, 8), Int64(152));
}

void TestQuestionList::roundTripTenQuestions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ten.KalCir");
    SociometricTest test;
    QuestionList& list = test.questions.List();
    list.SetSize(10, true);
    for (qint32 k = 0; k < 10; ++k)
    {
        QuestionRecord& e = list.GetSelected(k);
        if (k % 3 == 0)
            e.type.Invert();
        e.text.UserUpdate(k % 4 ? QStringLiteral("Chi è %1? ✓").arg(k) : QString());
        e.Selection(QuestionRecord::Analysis(k % 4)).ToGraph(false);
        if (k == 7)
            e.metricTable.ToGraph(false);
    }
    test.file.Write(path);
    QVERIFY(!test.questions.IsChangedByUser());

    SociometricTest read;
    read.file.Read(path);
    QCOMPARE(Fields(read.questions.List()), Fields(list));
    QVERIFY(!read.questions.IsChangedByUser());
}

KC_TEST_MAIN(TestQuestionList)
#include "test_questionlist.moc"
