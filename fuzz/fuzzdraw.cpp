// Feeds arbitrary bytes to the reader and draws every analysis of each test
// it accepts, with the options the file stored, as the pages and the export
// do: the bar graph, the target diagram, the sociogram and the metric table
// on a picture of 1000 x 1000 pixels, and the metric table's comma-separated
// text. The pictures are not encoded: that is the image library's work and
// would take most of the time. An analysis may refuse a test it cannot show
// (a subject who chose himself, say) with its own error; an unexpected
// failure while drawing a test the reader accepted is a fault, as is
// anything the sanitizers notice.

#include "bargraph/bargraphpainter.h"
#include "fuzz/fuzzsupport.h"
#include "picture/fonts.h"
#include "picture/picturesurface.h"

#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <type_traits>

namespace
{
template <class A> void Draw(A& analysis)
{
    FuzzSupport::Try(
        [&]
        {
            QImage picture = PictureSurface::Make(1000, 1000);
            if constexpr (std::is_same_v<A, BarGraph>)
                BarGraphPainter::Draw(analysis, picture);
            else
                analysis.Draw(picture);
        });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The pictures need fonts, hence a GUI application, but never a display.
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
    Draw(analyses.bar);
    Draw(analyses.target);
    Draw(analyses.sociogram);
    Draw(analyses.metrics);
    FuzzSupport::Try(
        [&]
        {
            QStringList lines;
            analyses.metrics.ToMemoCsv(lines);
            MetricTable::CsvBytes(lines);
        });
    return 0;
}
