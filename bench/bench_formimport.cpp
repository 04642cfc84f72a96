// Speed targets of importing the answers of an online form: a class of 100
// who each answered 10 questions of 10 ranks, written by name; the same in a
// form of the whole school, 100,000 rows, whose other respondents the user
// leaves out; and in a form of 20,000 columns, most of them other questions
// the user ignores. The dialog of the import shows the 99,900 names of no
// subject of the school's form for the user to resolve.

#include "answers/formimport.h"
#include "bench/benchsupport.h"
#include "bench/largesttest.h"
#include "document/sociometrictest.h"
#include "model/csvformat.h"
#include "model/csvreader.h"
#include "model/filereader.h"
#include "model/filewriter.h"
#include "pages/formimportdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
QString Surname(qint32 s)
{
    return QStringLiteral("Cognomè %1").arg(QChar(u'A' + s % 26)) + QString(s / 26 + 1, u'x');
}

QString Name(qint32 s)
{
    return QStringLiteral("Nome%1").arg(QChar(u'a' + s % 26)) + QString(s / 26 + 1, u'y');
}

// The form service's file: time and address first, the respondent written
// name first, then every answer of the largest test written surname first;
// extra columns of another question after them, and rows of others (each
// a name of their own) after the class.
QByteArray FormOf(const SociometricTest& test, qint32 rows = 100, qint32 extraColumns = 0)
{
    QStringList header{QStringLiteral("Timestamp"), QStringLiteral("Email address"), QStringLiteral("Your name")};
    for (qint32 q = 1; q <= 10; ++q)
        for (qint32 r = 1; r <= 10; ++r)
            header << QStringLiteral("Question %1 [choice %2]").arg(q).arg(r);
    for (qint32 e = 1; e <= extraColumns; ++e)
        header << QStringLiteral("Other %1").arg(e);
    QStringList lines{CsvFormat::Line(header)};
    for (qint32 row = 1; row <= rows; ++row)
    {
        const qint32 s = (row - 1) % 100 + 1;
        const QString who = row <= 100 ? Name(s - 1) + u' ' + Surname(s - 1) : QStringLiteral("Guest %1").arg(row);
        QStringList cells{QStringLiteral("2024/05/02 10:%1:00").arg(row % 60),
                          QStringLiteral("pupil%1@school.it").arg(row), who};
        for (qint32 q = 1; q <= 10; ++q)
            for (qint32 r = 1; r <= 10; ++r)
            {
                const qint32 chosen = test.choices.GetChoices(q, r, s) - 1;
                cells << Surname(chosen) + u' ' + Name(chosen);
            }
        for (qint32 e = 1; e <= extraColumns; ++e)
            cells << (e % 2 ? QStringLiteral("yes") : QStringLiteral("no"));
        lines << CsvFormat::Line(cells);
    }
    return CsvFormat::Bytes(lines);
}

// The class's test with the names the form writes, and no answers.
void PrepareTest(SociometricTest& test)
{
    BuildLargestTest(test);
    for (qint32 s = 0; s < 100; ++s)
    {
        test.subjects.List().GetSelected(s).name.Surname().SetText(Surname(s));
        test.subjects.List().GetSelected(s).name.Name().SetText(Name(s));
    }
    test.choices.New();
}

// What the user does in the dialog and on Import: the form read, the other
// columns ignored, every name of no subject left out, the import; false when
// the class's answers did not all arrive.
bool ImportAsTheUser(const QByteArray& bytes, SociometricTest& test, const SociometricTest& source, qint32 extraColumns)
{
    FormImport form(CsvReader::Parse(bytes, QStringLiteral("form.csv")), QStringLiteral("form.csv"),
                    test.subjects.List(), test.choices);
    for (qint32 c = form.ColumnCount() - extraColumns; c < form.ColumnCount(); ++c)
        form.SetColumn(c, {});
    for (const FormImport::Name& name : form.Problems())
        form.Resolve(name, FormImport::kSkipRows);
    const FormImport::Plan plan = form.Apply(test.choices);
    return plan.rows.size() == 100 && test.choices.GetChoices(10, 10, 100) == source.choices.GetChoices(10, 10, 100);
}

void BM_FormImportLarge(benchmark::State& state)
{
    const qint32 rows = qint32(state.range(0));
    const qint32 extra = qint32(state.range(1));
    SociometricTest source;
    BuildLargestTest(source);
    const QByteArray bytes = FormOf(source, rows, extra);
    SociometricTest test;
    PrepareTest(test);
    for (auto _ : state)
    {
        if (!ImportAsTheUser(bytes, test, source, extra))
            state.SkipWithError("the form was not imported in full");
        state.PauseTiming();
        test.choices.New();
        state.ResumeTiming();
    }
    state.counters["file_MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["peak_MiB"] =
        double(PeakGrowthKiB([&] { return ImportAsTheUser(bytes, test, source, extra); })) / 1024;
}
// 100,000 rows; 20,000 columns.
BENCHMARK(BM_FormImportLarge)->Args({100000, 0})->Args({100, 19897})->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FormImport(benchmark::State& state)
{
    SociometricTest source;
    BuildLargestTest(source);
    const QByteArray bytes = FormOf(source);
    SociometricTest test;
    PrepareTest(test);
    for (auto _ : state)
    {
        FormImport form(CsvReader::Parse(bytes, QStringLiteral("form.csv")), QStringLiteral("form.csv"),
                        test.subjects.List(), test.choices);
        const FormImport::Plan plan = form.Apply(test.choices);
        benchmark::DoNotOptimize(plan.rows.size());
        state.PauseTiming();
        if (plan.rows.size() != 100 || test.choices.GetChoices(10, 10, 100) != source.choices.GetChoices(10, 10, 100))
            state.SkipWithError("the form was not imported in full");
        // Every run writes all 10,000 answers anew.
        test.choices.New();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormImport)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From the choice of a form to its columns and names on screen: the
// reading (its time alone is read_ms), then the dialog's tables drawn.
void BM_FormDialogLarge(benchmark::State& state)
{
    const qint32 rows = qint32(state.range(0));
    const qint32 extra = qint32(state.range(1));
    SociometricTest source;
    BuildLargestTest(source);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.csv"));
    FileWriter::Write(path, FormOf(source, rows, extra));
    SociometricTest test;
    PrepareTest(test);
    InterfaceLanguage language(InterfaceLanguage::English);
    double readMs = 0;
    int names = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto form = std::make_unique<FormImportDialog>(test, language);
        form->SetOpenDialog([&] { return path; });
        form->FormShow();
        form->show();
        QCoreApplication::processEvents();
        QElapsedTimer read;
        read.start();
        FormImport::Read(FileReader::ReadAll(path), path, test.subjects.List(), test.choices);
        readMs = double(read.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        form->ChooseButtonClick();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form->namesGrid->model()->rowCount());
        state.PauseTiming();
        // Every guest of the school is a name of no subject.
        if (form->columnsGrid->model()->rowCount() != 103 + extra ||
            (extra == 0 && form->namesGrid->model()->rowCount() != rows - 100))
        {
            state.SkipWithError("the form was not shown in full");
            break;
        }
        names = form->namesGrid->model()->rowCount();
        form.reset();
        state.ResumeTiming();
    }
    // A label, not counters: the comma-separated report takes only the
    // counters of its first benchmark, and the import's come first.
    state.SetLabel(QStringLiteral("names=%1 read_ms=%2").arg(names).arg(readMs, 0, 'f', 0).toStdString());
}
// 99,900 names of no subject; 20,000 columns.
BENCHMARK(BM_FormDialogLarge)->Args({100000, 0})->Args({100, 19897})->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
