// Measures the line crossings and the lines across boxes of the sociogram
// laid out by the graph-layout library (neato, a stress layout, and fdp, a
// force layout) against the grid start and our arrangements by ties and in
// rings, on the class of 24 and on the largest test, with the time each
// takes. Not part of the program: it answers
// whether the library would place the boxes better than our own code.

#include "bench/classtest.h"
#include "bench/largesttest.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "picture/fonts.h"
#include "picture/picturesurface.h"
#include "sociogram/sociogramarrangement.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Box centres from the library's layout, for the ties given; nullopt-free:
// an empty vector when the layout fails.
std::vector<QPoint> Layout(GVC_t* context, const char* engine, int count,
                           const std::vector<SociogramArrangement::Tie>& ties, int boxSize)
{
    Agraph_t* analyses = agopen(const_cast<char*>("sociogram"), Agundirected, nullptr);
    agattr(analyses, AGRAPH, const_cast<char*>("overlap"), const_cast<char*>("false"));
    agattr(analyses, AGRAPH, const_cast<char*>("start"), const_cast<char*>("1"));
    agattr(analyses, AGNODE, const_cast<char*>("shape"), const_cast<char*>("box"));
    const std::string inches = std::to_string(boxSize / 72.0);
    agattr(analyses, AGNODE, const_cast<char*>("width"), const_cast<char*>(inches.c_str()));
    agattr(analyses, AGNODE, const_cast<char*>("height"), const_cast<char*>(inches.c_str()));
    agattr(analyses, AGNODE, const_cast<char*>("fixedsize"), const_cast<char*>("true"));
    std::vector<Agnode_t*> nodes;
    for (int k = 0; k < count; ++k)
        nodes.push_back(agnode(analyses, const_cast<char*>(std::to_string(k).c_str()), 1));
    for (const SociogramArrangement::Tie& tie : ties)
        agedge(analyses, nodes[std::size_t(tie.a)], nodes[std::size_t(tie.b)], nullptr, 1);
    std::vector<QPoint> positions;
    if (gvLayout(context, analyses, engine) == 0)
    {
        for (Agnode_t* node : nodes)
            positions.emplace_back(int(ND_coord(node).x), int(ND_coord(node).y));
        gvFreeLayout(context, analyses);
    }
    agclose(analyses);
    return positions;
}

// Where to save the pictures of our arrangements; none when empty.
QString pictures;

void Measure(const char* name, const char* file, SociometricTest& test, int width, int height)
{
    SociogramAnalysis& sociogram = test.analyses.sociogram;
    sociogram.size.Set(width, height, false);
    QImage picture;
    sociogram.Draw(picture);
    const std::vector<SubjectRecord>& list = test.subjects.List().Get();
    std::vector<QPoint> grid;
    for (const SubjectRecord& subject : list)
        grid.push_back(sociogram.SubjectOriginGet(subject));
    const std::vector<SociogramArrangement::Tie> ties = SociogramArrangement::Ties(sociogram, list);
    std::printf("%s (%d boxes, %d lines):\n", name, int(list.size()), int(ties.size()));
    const int s = sociogram.subjectsSize.Get();
    auto report = [&](const char* layout, const std::vector<QPoint>& positions, qint64 ms)
    {
        std::printf("  %-22s %9d crossings %7d across boxes", layout, SociogramArrangement::Crossings(positions, ties),
                    SociogramArrangement::LinesThroughBoxes(positions, ties, s));
        if (ms >= 0)
            std::printf(" %6lld ms", static_cast<long long>(ms));
        std::printf("\n");
    };
    report("grid start", grid, -1);

    QElapsedTimer timer;
    timer.start();
    for (const auto& [layout, kind] : {std::pair("by ties (ours)", SociogramArrangement::Kind::Ties),
                                       std::pair("in rings (ours)", SociogramArrangement::Kind::Rings)})
    {
        timer.restart();
        try
        {
            SociogramRings::Ring rings;
            const std::vector<QPoint> ours =
                SociogramArrangement::Arrange(sociogram, test.subjects.List(), kind, {}, &rings);
            report(layout, ours, timer.elapsed());
            if (!pictures.isEmpty())
            {
                SociogramArrangement::Apply(test.subjects.List(), true, ours);
                sociogram.rings.Set(true, rings);
                QImage drawn;
                sociogram.Draw(drawn);
                drawn.save(QStringLiteral("%1/%2-%3.png")
                               .arg(pictures, QLatin1String(file),
                                    QLatin1String(kind == SociogramArrangement::Kind::Ties ? "ties" : "rings")));
                sociogram.rings = SociogramRings();
            }
        }
        catch (const SocioError&)
        {
            std::printf("  %-22s refused (too many boxes)\n", layout);
        }
    }

    GVC_t* context = gvContext();
    for (const char* engine : {"neato", "fdp"})
    {
        timer.restart();
        const std::vector<QPoint> laid = Layout(context, engine, int(list.size()), ties, sociogram.subjectsSize.Get());
        const qint64 ms = timer.elapsed();
        if (laid.size() != list.size())
            std::printf("  %-22s failed\n", engine);
        else
            report(engine, laid, ms);
    }
    gvFreeContext(context);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Fonts::Install();
    InterfaceLanguage language(InterfaceLanguage::Store::Off);
    SociometricTest classTest;
    BuildClassTest(classTest);
    // With a directory, the pictures of our arrangements go there.
    if (argc > 1)
        pictures = QString::fromLocal8Bit(argv[1]);
    Measure("class of 24, 800 x 600", "class", classTest, 800, 600);
    SociometricTest largest;
    BuildLargestTest(largest);
    Measure("largest test, 4000 x 4000", "largest", largest, 4000, 4000);
    return 0;
}
