#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

namespace
{
using TestSupport::ErrorOf;

// The sections of a document as they would be written, without clearing
// any change state (the saved states of a deferring stream are never
// committed here) and without touching the file name.
QByteArray Sections(SociometricTest& test)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(QByteArray(126, '\0'));
    FileStream stream(&buffer, QString(), /*deferSaved=*/true);
    test.SectionsToFile(stream);
    return buffer.data();
}

qint64 Slot(const QByteArray& file, int slot)
{
    return qFromLittleEndian<qint64>(file.constData() + 46 + 8 * slot);
}

void Patch(QByteArray& file, qint64 at, const QByteArray& bytes)
{
    file.replace(at, bytes.size(), bytes);
}

// Questions +, -, -, + with texts and mixed selections; 4 answers, name
// first; 6 subjects with names, sexes and notes; a few choices.
void MakeMixed(SociometricTest& test)
{
    QuestionList& questions = test.questions.List();
    questions.SetSize(4, true);
    questions.GetSelected(1).type.Invert();
    questions.GetSelected(2).type.Invert();
    questions.GetSelected(0).text.UserUpdate(QStringLiteral("Con chi giocheresti?"));
    questions.GetSelected(3).text.UserUpdate(QStringLiteral("Who would you invite? «ü»"));
    questions.GetSelected(2).sociogramAnalysis.ToGraph(false);
    questions.GetSelected(3).metricTable.ToGraph(false);
    test.answers.number.SetValue(4, true);
    test.answers.subjectsSort.SetNameSurname();

    SubjectList& subjects = test.subjects.List();
    subjects.SetSize(6, true);
    test.subjects.Description().UserUpdate(QStringLiteral("Classe 3B"));
    subjects.GetSelected(0).name.Surname().UserUpdate(QStringLiteral("Rossi"));
    subjects.GetSelected(0).name.Name().UserUpdate(QStringLiteral("Anna"));
    subjects.GetSelected(4).name.Surname().UserUpdate(QStringLiteral("Bianchi"));
    subjects.GetSelected(4).sex.Invert();
    subjects.GetSelected(5).note.UserUpdate(QStringLiteral("arrived in March"));

    test.choices.SetChoices(1, 1, 1, 5);
    test.choices.SetChoices(1, 4, 1, 6);
    test.choices.SetChoices(2, 2, 3, 1);
    test.choices.SetChoices(4, 1, 6, 2);
}
} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(dir.isValid()); }
    void newDocumentFile();
    void mixedRoundTrip();
    void countOutOfRange_data();
    void countOutOfRange();
    void importQuestionsReshapes();
    void importSubjectsClearsDanglingChoices();
    void newAfterChanges();
    void storedOptionRecords();
    void rankWeightRecord();
    void storedLineBreaksRoundTrip();

private:
    QTemporaryDir dir;
};

void TestRoundTrip::newDocumentFile()
{
    const QString path = dir.filePath("new.KalCir");
    SociometricTest test;
    test.file.Write(path);
    const QByteArray file = TestSupport::ReadFile(path);
    QCOMPARE(file.left(46), TestSupport::Utf16("Zelvor71Kaleidocircle") + TestSupport::Int32(2));
    QCOMPARE(Slot(file, 0), 126);
    // 4 + 5 questions of 9 bytes; 5 bytes of answer settings; 5 * 3 * 10 cells.
    QCOMPARE(Slot(file, 1), 126 + 4 + 5 * 9);
    QCOMPARE(Slot(file, 2), Slot(file, 1) + 5);
    QVERIFY(Slot(file, 3) > Slot(file, 2));
    // The analysis settings follow the matrix once they are part of the document.
    const qint64 matrixEnd = Slot(file, 4) ? Slot(file, 4) : file.size();
    QCOMPARE(matrixEnd - Slot(file, 3), 5 * 3 * 10 * 4);

    SociometricTest read;
    read.file.Read(path);
    QVERIFY(!read.IsChangedByUser());
    QCOMPARE(read.file.FileName(), path);
    QCOMPARE(Sections(read), Sections(test));
}

void TestRoundTrip::mixedRoundTrip()
{
    const QString path = dir.filePath("mixed.KalCir");
    SociometricTest test;
    MakeMixed(test);
    QVERIFY(test.IsChangedByUser());
    const QByteArray before = Sections(test);
    test.file.Write(path);
    QVERIFY(!test.IsChangedByUser());

    SociometricTest read;
    read.file.Read(path);
    QVERIFY(!read.IsChangedByUser());
    // Every stored field takes part in the sections: equal bytes, equal test.
    QCOMPARE(Sections(read), before);
    QCOMPARE(read.choices.QuesCount(), 4);
    QCOMPARE(read.choices.AnswerCount(), 4);
    QCOMPARE(read.choices.SubjectCount(), 6);
    QCOMPARE(read.choices.GetChoices(1, 4, 1), 6);
    QCOMPARE(read.choices.GetChoices(4, 1, 6), 2);
    QCOMPARE(read.questions.List().GetSelected(3).text.ToString(), QStringLiteral("Who would you invite? «ü»"));
    QCOMPARE(read.subjects.List().GetSelected(0).name.ToString(false), QStringLiteral("Anna Rossi"));
    QVERIFY(!read.answers.subjectsSort.IsSurnameName());

    // The counts of the read test see its own questions.
    QCOMPARE(read.choices.GetSubjectRejectedTotal(1, true, false, false), 1);
    QCOMPARE(read.choices.GetOutAcceptedSubject(1, true, false, false, false), 2);
}

void TestRoundTrip::countOutOfRange_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("questionsOnly");
    QTest::newRow("no questions") << 0 << 0 << false;
    QTest::newRow("eleven questions") << 0 << 11 << false;
    QTest::newRow("negative questions") << 0 << -1 << false;
    QTest::newRow("huge questions") << 0 << 0x7FFFFFFF << false;
    QTest::newRow("no answers") << 1 << 0 << false;
    QTest::newRow("eleven answers") << 1 << 11 << false;
    QTest::newRow("import of eleven questions") << 0 << 11 << true;
}

void TestRoundTrip::countOutOfRange()
{
    QFETCH(int, slot);
    QFETCH(int, count);
    QFETCH(bool, questionsOnly);
    const QString good = dir.filePath("good.KalCir");
    const QString bad = dir.filePath("bad.KalCir");
    {
        SociometricTest source;
        source.file.Write(good);
    }
    QByteArray file = TestSupport::ReadFile(good);
    Patch(file, Slot(file, slot), TestSupport::Int32(count));
    TestSupport::WriteFile(bad, file);

    SociometricTest test;
    MakeMixed(test);
    test.file.Write(good);
    test.choices.SetChoices(3, 2, 5, 4); // an unsaved change
    const QByteArray before = Sections(test);

    const QString error = ErrorOf(
        [&]
        {
            if (questionsOnly)
                test.file.ReadOnlyQuestions(bad);
            else
                test.file.Read(bad);
        });
    QCOMPARE(error, InterfaceLanguage::Active().GetError(60020, {bad}));
    QCOMPARE(Sections(test), before);
    QCOMPARE(test.file.FileName(), good);
    QVERIFY(test.IsChangedByUser());
}

void TestRoundTrip::importQuestionsReshapes()
{
    const QString other = dir.filePath("two-questions.KalCir");
    {
        SociometricTest source;
        source.questions.List().SetSize(2, true);
        source.questions.List().GetSelected(1).type.Invert();
        source.questions.List().GetSelected(1).text.UserUpdate(QStringLiteral("Imported"));
        source.file.Write(other);
    }

    SociometricTest test;
    MakeMixed(test);
    test.file.Write(dir.filePath("own.KalCir"));
    QVERIFY(!test.IsChangedByUser());
    test.file.ReadOnlyQuestions(other);
    QVERIFY(test.IsChangedByUser()); // closing must ask before losing the import
    QCOMPARE(test.questions.List().GetSize(), 2);
    QCOMPARE(test.questions.List().GetSelected(1).text.ToString(), QStringLiteral("Imported"));
    QCOMPARE(test.choices.QuesCount(), 2);
    QCOMPARE(test.choices.GetChoices(1, 1, 1), 5);
    QCOMPARE(test.choices.GetChoices(2, 2, 3), 1);
    QCOMPARE(test.answers.number.GetValue(), 4);
    QCOMPARE(test.subjects.Count(), 6);
    QCOMPARE(test.file.FileName(), dir.filePath("own.KalCir"));
    // The counts follow the imported polarity: question 2 is negative there.
    QCOMPARE(test.choices.GetSubjectRejectedTotal(1, true, false, false), 1);

    QCOMPARE(ErrorOf([&] { test.file.ReadOnlyQuestions(dir.filePath("none.KalCir")); }),
             QStringLiteral("Cannot open \"%1\": No such file or directory").arg(dir.filePath("none.KalCir")));
}

void TestRoundTrip::importSubjectsClearsDanglingChoices()
{
    const QString other = dir.filePath("eight-subjects.KalCir");
    {
        SociometricTest source;
        source.subjects.List().SetSize(8, true);
        source.file.Write(other);
    }

    SociometricTest test;
    test.choices.SetChoices(1, 1, 1, 9);
    test.choices.SetChoices(1, 2, 1, 3);
    test.choices.SetChoices(2, 1, 8, 10);
    test.answers.number.SetValue(2, true);
    test.file.Write(dir.filePath("own-subjects.KalCir"));
    test.file.ReadOnlySubjects(other);
    QVERIFY(test.IsChangedByUser());
    QCOMPARE(test.subjects.Count(), 8);
    QCOMPARE(test.choices.SubjectCount(), 8);
    QCOMPARE(test.choices.GetChoices(1, 1, 1), 0);
    QCOMPARE(test.choices.GetChoices(1, 2, 1), 3);
    QCOMPARE(test.choices.GetChoices(2, 1, 8), 0);
    QCOMPARE(test.answers.number.GetValue(), 2);
    QCOMPARE(test.questions.List().GetSize(), 5);
}

void TestRoundTrip::newAfterChanges()
{
    SociometricTest test;
    MakeMixed(test);
    test.file.Write(dir.filePath("before-new.KalCir"));
    test.choices.SetChoices(1, 2, 2, 3);
    test.New();

    SociometricTest fresh;
    QCOMPARE(Sections(test), Sections(fresh));
    QCOMPARE(test.file.FileName(), QString());
    QCOMPARE(test.choices.QuesCount(), 5);
    QCOMPARE(test.choices.AnswerCount(), 3);
    QCOMPARE(test.choices.SubjectCount(), 10);
    QVERIFY(test.answers.subjectsSort.IsSurnameName());
    for (qint32 s = 1; s <= 10; ++s)
        QCOMPARE(test.choices.GetSubjectSummary(s), QStringLiteral("0 of 15"));
}

void TestRoundTrip::storedOptionRecords()
{
    // The third categorisation is a record of the tagged section on top of
    // the value 1 earlier readers know; with the default options the file
    // has no tagged section at all.
    const QString path = dir.filePath("scheme.KalCir");
    SociometricTest test;
    test.analyses.target.scheme.SetValue(CategoryScheme::Probability, false);
    test.file.Write(path);
    const QByteArray file = TestSupport::ReadFile(path);
    QVERIFY(Slot(file, 5) > 0);
    QCOMPARE(file.mid(Slot(file, 5), 4), TestSupport::Int32(1));
    QCOMPARE(file.mid(Slot(file, 5) + 4, 4), QByteArray("TCAT"));

    SociometricTest read;
    read.file.Read(path);
    QVERIFY(read.analyses.target.scheme.IsProbability());

    read.analyses.target.scheme.SetValue(CategoryScheme::Preference, false);
    read.file.Write(path);
    QCOMPARE(Slot(TestSupport::ReadFile(path), 5), 0);
    SociometricTest again;
    again.file.Read(path);
    QVERIFY(again.analyses.target.scheme.IsPreference());
}

void TestRoundTrip::rankWeightRecord()
{
    const QString path = dir.filePath("weights.KalCir");
    SociometricTest test;
    MakeMixed(test);
    test.file.Write(path);
    const QByteArray plain = TestSupport::ReadFile(path);
    QCOMPARE(Slot(plain, 5), 0);

    // Switched on, the file is the plain one with the record appended as
    // the tagged section: sections 0-4 stay what earlier readers know.
    test.analyses.weight.Choose(RankWeighting::Rank);
    QVERIFY(test.IsChangedByUser());
    test.file.Write(path);
    QVERIFY(!test.IsChangedByUser());
    const QByteArray weighted = TestSupport::ReadFile(path);
    QCOMPARE(Slot(weighted, 5), plain.size());
    QCOMPARE(weighted.mid(plain.size()), TestSupport::Int32(1) + "WRNK" + TestSupport::Int32(1) + "\x01");
    QByteArray table = weighted.left(plain.size());
    Patch(table, 46 + 8 * 5, QByteArray(8, '\0'));
    QCOMPARE(table, plain);

    SociometricTest read;
    read.file.Read(path);
    QVERIFY(read.analyses.weight.IsRank());
    QVERIFY(!read.IsChangedByUser());

    // Data this build cannot use reads as plain counts.
    QByteArray other = weighted;
    other[other.size() - 1] = '\x02';
    TestSupport::WriteFile(path, other);
    read.file.Read(path);
    QVERIFY(!read.analyses.weight.IsRank());

    // Off again, the file is byte for byte the plain one.
    test.analyses.weight.Choose(RankWeighting::Plain);
    test.file.Write(path);
    QCOMPARE(TestSupport::ReadFile(path), plain);
}

// Texts written with line breaks by another program read and write back
// byte for byte, and a name's break reaches the CSV in a quoted cell.
void TestRoundTrip::storedLineBreaksRoundTrip()
{
    const QStringList texts{QStringLiteral("Line one\r\nLine two"), QStringLiteral("Classe 3B\r\n"),
                            QStringLiteral("Rossi\nBianchi"), QStringLiteral("Anna\rMaria"),
                            QStringLiteral("first\tline\r\nsecond line")};
    SociometricTest source;
    MakeMixed(source);
    SubjectRecord& subject = source.subjects.List().GetSelected(0);
    StoredText* const elements[] = {&source.questions.List().GetSelected(0).text, &source.subjects.Description(),
                                    &subject.name.Surname(), &subject.name.Name(), &subject.note};
    // Placeholders of the same lengths leave every section where it is.
    for (qsizetype i = 0; i < texts.size(); ++i)
        elements[i]->SetText(QString(texts[i].size(), QChar(char16_t(u'V' + i))));
    QByteArray bytes = source.file.ToBytes();
    for (qsizetype i = 0; i < texts.size(); ++i)
    {
        const QByteArray placeholder = TestSupport::Utf16(QString(texts[i].size(), QChar(char16_t(u'V' + i))));
        QCOMPARE(bytes.count(placeholder), 1);
        bytes.replace(placeholder, TestSupport::Utf16(texts[i]));
    }
    const QString path = dir.filePath("breaks.KalCir");
    TestSupport::WriteFile(path, bytes);

    SociometricTest read;
    read.file.Read(path);
    QCOMPARE(read.questions.List().GetSelected(0).text.ToString(), texts[0]);
    QCOMPARE(read.subjects.List().GetSelected(0).note.ToString(), texts[4]);
    QVERIFY(!read.IsChangedByUser());
    QCOMPARE(read.file.ToBytes(), bytes);

    QStringList lines;
    read.analyses.metrics.ToMemoCsv(lines);
    QVERIFY2(lines.join(QLatin1Char('|')).contains(QStringLiteral(",\"Rossi\nBianchi\",\"Anna\rMaria\",")),
             qPrintable(lines.join(QLatin1Char('|'))));
}

KC_TEST_MAIN(TestRoundTrip)
#include "test_sociometrictestroundtrip.moc"
