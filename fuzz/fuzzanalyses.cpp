// Feeds arbitrary bytes to the reader and takes each test it accepts through
// everything that leaves the program beside the pictures' pixels: the
// categories table under every scheme, the group indices and, for a class of
// at most 30 subjects, the working groups, the comparison with itself and
// with an empty test, every analysis as SVG (which must parse as XML: a name
// may hold any character a file can store) and the class report. An
// analysis may refuse a test it cannot show with its own error; an unexpected
// failure is a fault, as is anything the sanitizers notice.

#include "comparison/testcomparison.h"
#include "document/analysispainting.h"
#include "document/grouprecord.h"
#include "export/classreport.h"
#include "export/commandlineexport.h"
#include "export/picturefile.h"
#include "fuzz/fuzzsupport.h"
#include "groups/groupproblem.h"
#include "groups/groupreport.h"
#include "groups/groupsolver.h"
#include "picture/fonts.h"

#include <QDate>
#include <QGuiApplication>
#include <QXmlStreamReader>

namespace
{
constexpr qint32 kLargestClass = 30;

void CheckXml(const QByteArray& svg, AnalysisPainting::Analysis analysis)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        FuzzSupport::Fail(QStringLiteral("the SVG of analysis %1 is no valid XML: %2 (line %3)")
                              .arg(int(analysis))
                              .arg(xml.errorString())
                              .arg(xml.lineNumber()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    Fonts::Install();
    FuzzSupport::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SociometricTest test;
    if (!FuzzSupport::Read(test, FuzzSupport::Bytes(data, size), &TestFile::Read))
        return 0;
    TestAnalyses& analyses = test.analyses;
    for (const CommandLineExport::Kind kind : {CommandLineExport::Kind::Categories, CommandLineExport::Kind::Indices})
        FuzzSupport::Try([&] { CommandLineExport::Render(kind, analyses); });
    // The working groups, the vector pictures and the report of a large test
    // take seconds under the sanitizers and reach no other code than a
    // class's: the benchmarks measure them there.
    if (test.subjects.Count() > kLargestClass)
        return 0;
    FuzzSupport::Try(
        [&]
        {
            const GroupProblem problem =
                GroupProblem::FromTest(test.choices, test.subjects.List(), GroupRecord::Load(test));
            GroupReport::CsvBytes(GroupSolver::Solve(problem), test.subjects.List(), {});
        });
    FuzzSupport::Try(
        [&]
        {
            SociometricTest empty;
            TestComparison::Of(analyses, analyses).CsvLines();
            TestComparison::Of(analyses, empty.analyses).Text();
            TestComparison::Of(empty.analyses, analyses).Text();
        });
    const QDate date(2026, 1, 1);
    for (const AnalysisPainting::Analysis analysis :
         {AnalysisPainting::Analysis::Bar, AnalysisPainting::Analysis::Target, AnalysisPainting::Analysis::Sociogram,
          AnalysisPainting::Analysis::Metrics})
        FuzzSupport::Try(
            [&]
            {
                const QStringList caption =
                    AnalysisPainting::CaptionLines(analysis, analyses, QStringLiteral("f"), date);
                CheckXml(PictureFile::Bytes(PictureFile::Format::Svg,
                                            AnalysisPainting::Of(analysis, analyses).WithCaption(caption),
                                            AnalysisPainting::Name(analysis)),
                         analysis);
            });
    FuzzSupport::Try([&] { ClassReport::Pdf(test, QStringLiteral("fuzz.KalCir"), date); });
    return 0;
}
