#include "bargraph/barcolumn.h"
#include "bargraph/bargraphpainter.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "picture/picturesurface.h"
#include "tests/testsupport.h"

#include <QBuffer>

namespace
{
using TestSupport::ErrorOf;

QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// A new test (5 positive questions, 3 answers, 10 subjects) with its analyses.
struct Fixture
{
    SociometricTest test;
    TestAnalyses& analyses = test.analyses;

    SubjectRecord& Subject(qint32 id) { return test.subjects.List().GetSelected(id - 1); }
    // Every order the graph currently shows, by identifier.
    QList<qint32> Order() const
    {
        QList<qint32> ids;
        for (const ListedSubject& entry : analyses.ListedSubjects())
            ids << entry.Record().id.GetValue();
        return ids;
    }
};

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPink = qRgb(255, 192, 203);
const QRgb kTurquoise = qRgb(175, 238, 238);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
} // namespace

class TestBarGraph : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void extent_data();
    void extent();
    void barGeometry_data();
    void barGeometry();
    void boxAndMarginGeometry();
    void countsFollowTypeAndSelection();
    void rankWeights_data();
    void rankWeights();
    void order_data();
    void order();
    void unknownOrderFails();
    void paintsBoxesWithoutBars();
    void paintsBars();
    void selfChoiceLeavesWhitePicture();
    void options();
    void fileBlock();
};

void TestBarGraph::extent_data()
{
    QTest::addColumn<int>("subjects");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QSize>("extent");
    QTest::newRow("no choices") << 10 << 0 << 1 << QSize(380, 250);
    QTest::newRow("m 20 at 1:1") << 10 << 20 << 1 << QSize(380, 694);
    QTest::newRow("m 20 at 1:2") << 10 << 20 << 2 << QSize(380, 394);
    QTest::newRow("small height raised") << 10 << 20 << 16 << QSize(380, 250);
    QTest::newRow("one subject") << 1 << 6 << 1 << QSize(92, 274);
}

void TestBarGraph::extent()
{
    QFETCH(int, subjects);
    QFETCH(int, largest);
    QFETCH(int, divisor);
    QFETCH(QSize, extent);
    QCOMPARE(BarGraphPainter::Extent(subjects, quint32(largest), divisor), extent);
}

void TestBarGraph::barGeometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QRect>("accept");
    QTest::addColumn<QRect>("acceptLabel");
    QTest::addColumn<QRect>("reject");
    QTest::addColumn<QRect>("rejectLabel");
    // Cursor x = 32, middle line y = 347; text height 13.
    QTest::newRow("20 at 1:1") << 20 << 1 << Edges(32, 23, 62, 323) << Edges(32, 23, 62, 323) << Edges(32, 371, 62, 671)
                               << Edges(32, 371, 62, 671);
    QTest::newRow("20 at 1:16") << 20 << 16 << Edges(32, 305, 62, 323) << Edges(32, 305, 62, 323)
                                << Edges(32, 371, 62, 389) << Edges(32, 371, 62, 389);
    // A bar no higher than the text carries its label outside its free end.
    QTest::newRow("1 at 1:16, empty bar") << 1 << 16 << Edges(32, 323, 62, 323) << Edges(32, 308, 62, 321)
                                          << Edges(32, 371, 62, 371) << Edges(32, 373, 62, 386);
    QTest::newRow("13 px bar") << 13 << 15 << Edges(32, 310, 62, 323) << Edges(32, 295, 62, 308)
                               << Edges(32, 371, 62, 384) << Edges(32, 386, 62, 399);
    QTest::newRow("14 px bar") << 14 << 15 << Edges(32, 309, 62, 323) << Edges(32, 309, 62, 323)
                               << Edges(32, 371, 62, 385) << Edges(32, 371, 62, 385);
}

void TestBarGraph::barGeometry()
{
    QFETCH(int, count);
    QFETCH(int, divisor);
    QFETCH(QRect, accept);
    QFETCH(QRect, acceptLabel);
    QFETCH(QRect, reject);
    QFETCH(QRect, rejectLabel);
    const QRect a = BarColumn::AcceptBar(32, 347, quint32(count), divisor);
    const QRect r = BarColumn::RejectBar(32, 347, quint32(count), divisor);
    QCOMPARE(a, accept);
    QCOMPARE(BarColumn::AcceptLabel(a, 13), acceptLabel);
    QCOMPARE(r, reject);
    QCOMPARE(BarColumn::RejectLabel(r, 13), rejectLabel);
}

void TestBarGraph::boxAndMarginGeometry()
{
    QCOMPARE(BarColumn::Box(64, 125), Edges(64, 103, 94, 147));
    const std::array<QRect, 3> lines = BarColumn::BoxTexts(64, 125);
    QCOMPARE(lines[0], Edges(65, 104, 93, 116));
    QCOMPARE(lines[1], Edges(65, 118, 93, 130));
    QCOMPARE(lines[2], Edges(65, 132, 93, 146));

    // Height 250: the three bands of the margin and a 40-pixel text centred
    // in each, written upwards from its origin.
    const std::array<BarGraphPainter::MarginLabel, 3> labels = BarGraphPainter::MarginLabels(250);
    QCOMPARE(labels[0].id, 17020);
    QCOMPARE(BarGraphPainter::MarginTextOrigin(labels[0], 13, 40), QPoint(8, 145));
    QCOMPARE(labels[1].id, 17030);
    QCOMPARE(BarGraphPainter::MarginTextOrigin(labels[1], 13, 40), QPoint(8, 71));
    QCOMPARE(labels[2].id, 17040);
    QCOMPARE(BarGraphPainter::MarginTextOrigin(labels[2], 13, 40), QPoint(8, 220));
}

void TestBarGraph::countsFollowTypeAndSelection()
{
    Fixture f;
    QuestionList& questions = f.test.questions.List();
    questions.GetSelected(3).type.SetValue(0, false);
    questions.GetSelected(4).type.SetValue(0, false);
    // Subject 2 chooses subject 5 in three positive questions; subject 3
    // chooses it once more. Subject 4 rejects it twice.
    f.test.choices.SetChoices(1, 1, 2, 5);
    f.test.choices.SetChoices(2, 2, 2, 5);
    f.test.choices.SetChoices(3, 3, 2, 5);
    f.test.choices.SetChoices(1, 2, 3, 5);
    f.test.choices.SetChoices(4, 1, 4, 5);
    f.test.choices.SetChoices(5, 1, 4, 5);

    f.analyses.bar.Prepare(f.test.subjects.List());
    QCOMPARE(f.Subject(5).acceptanceReceived.Get(), 4u);
    QCOMPARE(f.Subject(5).rejectionReceived.Get(), 2u);
    QCOMPARE(f.analyses.ListedSubjects().size(), std::size_t(10));
    QVERIFY(f.analyses.ListedSubjects().front().Order() == &f.analyses.bar);

    f.analyses.bar.type.SetValue(1, true);
    f.analyses.bar.Prepare(f.test.subjects.List());
    QCOMPARE(f.Subject(5).acceptanceReceived.Get(), 2u);
    QCOMPARE(f.Subject(5).rejectionReceived.Get(), 1u);

    // A question left out of the bar graph is not counted.
    questions.GetSelected(0).barGraph.ToGraph(false);
    f.analyses.bar.type.SetValue(0, true);
    f.analyses.bar.Prepare(f.test.subjects.List());
    QCOMPARE(f.Subject(5).acceptanceReceived.Get(), 2u);
}

void TestBarGraph::rankWeights_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("weight");
    QTest::addColumn<quint32>("acceptances");
    QTest::addColumn<quint32>("rejections");
    QTest::addColumn<int>("height");
    // Three answers: ranks 1, 2, 3 score 3, 2, 1. Subject 5 is chosen by
    // subject 2 in rank 1, 2 and 3 of three questions and by subject 3 in
    // rank 2; rejected twice by subject 4, in rank 1 each time.
    //   every choice:    4 plain, 3 + 2 + 1 + 2 = 8 weighted; rejections 2 and 3 + 3 = 6
    //   subjects' choices (each chooser at its best rank): 2 plain, 3 + 2 = 5; 1 and 3
    // The picture's height follows the largest count: 94 + 30 x 8 = 334 past the least 250.
    QTest::newRow("every choice, plain") << 0 << 0 << 4u << 2u << 251;
    QTest::newRow("every choice, weighted") << 0 << 1 << 8u << 6u << 335;
    QTest::newRow("subjects' choices, plain") << 1 << 0 << 2u << 1u << 251;
    QTest::newRow("subjects' choices, weighted") << 1 << 1 << 5u << 3u << 251;
}

void TestBarGraph::rankWeights()
{
    QFETCH(int, type);
    QFETCH(int, weight);
    QFETCH(quint32, acceptances);
    QFETCH(quint32, rejections);
    QFETCH(int, height);
    Fixture f;
    f.test.questions.List().GetSelected(3).type.SetValue(0, false);
    f.test.questions.List().GetSelected(4).type.SetValue(0, false);
    f.test.choices.SetChoices(1, 1, 2, 5);
    f.test.choices.SetChoices(2, 2, 2, 5);
    f.test.choices.SetChoices(3, 3, 2, 5);
    f.test.choices.SetChoices(1, 2, 3, 5);
    f.test.choices.SetChoices(4, 1, 4, 5);
    f.test.choices.SetChoices(5, 1, 4, 5);
    f.analyses.bar.type.SetValue(type, true);
    f.analyses.weight.SetValue(weight, true);
    f.analyses.bar.order.SetValue(1, true);

    QImage picture;
    BarGraphPainter::Draw(f.analyses.bar, picture);
    QCOMPARE(f.Subject(5).acceptanceReceived.Get(), acceptances);
    QCOMPARE(f.Subject(5).rejectionReceived.Get(), rejections);
    QCOMPARE(picture.height(), height);
    QCOMPARE(f.Order().front(), 5);
    // The bar stands as high as its score: 15 pixels a choice at 1:1 from
    // 24 pixels above the middle line.
    const int top = (height - 1) / 2 - 24 - int(15 * acceptances);
    QVERIFY(picture.pixel(32 + 15, top) != kWhite);
    QCOMPARE(picture.pixel(32 + 15, top - 1), kWhite);
}

void TestBarGraph::order_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<qint32>>("first");
    QTest::newRow("as in the list") << 0 << QList<qint32>{1, 2, 3, 4};
    QTest::newRow("acceptance") << 1 << QList<qint32>{7, 4};
    QTest::newRow("rejection") << 2 << QList<qint32>{2, 9};
}

void TestBarGraph::order()
{
    QFETCH(int, order);
    QFETCH(QList<qint32>, first);
    Fixture f;
    // Enough subjects that an unstable sort would reorder the many ties.
    f.test.subjects.List().SetSize(40, false);
    f.test.questions.List().GetSelected(4).type.SetValue(0, false);
    // Subject 7 is accepted three times, subject 4 twice; subject 2 is
    // rejected twice, subject 9 once.
    for (qint32 chooser : {1, 2, 3})
        f.test.choices.SetChoices(1, 1, chooser, 7);
    for (qint32 chooser : {5, 6})
        f.test.choices.SetChoices(2, 1, chooser, 4);
    for (qint32 chooser : {1, 3})
        f.test.choices.SetChoices(5, 1, chooser, 2);
    f.test.choices.SetChoices(5, 2, 1, 9);

    f.analyses.bar.order.SetValue(order, true);
    f.analyses.bar.Prepare(f.test.subjects.List());
    // Every tie keeps list order behind the subjects that stand out.
    QList<qint32> expected = first;
    for (qint32 id = 1; id <= 40; ++id)
        if (!first.contains(id))
            expected << id;
    QCOMPARE(f.Order(), expected);
}

void TestBarGraph::unknownOrderFails()
{
    Fixture f;
    f.analyses.bar.order.SetValue(3, false);
    const QString expected = SocioError(50020, {"DGraphListSubj::operator<()"}).Message();
    QCOMPARE(ErrorOf([&] { f.analyses.bar.Prepare(f.test.subjects.List()); }), expected);
    QImage picture = PictureSurface::Make(1000, 1000);
    QCOMPARE(ErrorOf([&] { BarGraphPainter::Draw(f.analyses.bar, picture); }), expected);
    QCOMPARE(picture.size(), QSize(1000, 1000));
}

void TestBarGraph::paintsBoxesWithoutBars()
{
    Fixture f;
    f.Subject(2).sex.SetValue(1, false);
    QImage picture = PictureSurface::Make(1000, 1000);
    BarGraphPainter::Draw(f.analyses.bar, picture);
    QCOMPARE(picture.size(), QSize(381, 251));

    // Frame corners and the axis, which stops one pixel short of its end.
    QCOMPARE(picture.pixel(0, 0), kBlack);
    QCOMPARE(picture.pixel(380, 250), kBlack);
    QCOMPARE(picture.pixel(30, 15), kBlack);
    QCOMPARE(picture.pixel(30, 234), kBlack);
    QCOMPARE(picture.pixel(30, 235), kWhite);

    // Boxes on the middle line y = 125, the first at x = 32, 32 pixels apart.
    for (int i = 0; i < 10; ++i)
    {
        const int x = 32 + 32 * i;
        QCOMPARE(picture.pixel(x, 103), kBlack);
        QCOMPARE(picture.pixel(x + 30, 147), kBlack);
        QCOMPARE(picture.pixel(x + 31, 125), kWhite);
        QCOMPARE(picture.pixel(x + 1, 125), i == 1 ? kTurquoise : kPink);
        // No bars.
        QCOMPARE(picture.pixel(x + 15, 100), kWhite);
        QCOMPARE(picture.pixel(x + 15, 150), kWhite);
    }
}

void TestBarGraph::paintsBars()
{
    Fixture f;
    f.test.questions.List().GetSelected(4).type.SetValue(0, false);
    // Subject 1 gets 20 acceptances (four questions, five choosers), subject 3
    // one rejection.
    for (qint32 q = 1; q <= 4; ++q)
        for (qint32 chooser = 2; chooser <= 6; ++chooser)
            f.test.choices.SetChoices(q, 1, chooser, 1);
    f.test.choices.SetChoices(5, 1, 1, 3);

    QImage picture = PictureSurface::Make(1000, 1000);
    BarGraphPainter::Draw(f.analyses.bar, picture);
    QCOMPARE(picture.size(), QSize(381, 695));
    const int y = 347;
    // Subject 1's green bar from y - 324 to y - 24, filled inside its outline.
    QCOMPARE(picture.pixel(32, y - 324), kBlack);
    QCOMPARE(picture.pixel(62, y - 24), kBlack);
    QCOMPARE(picture.pixel(32, y - 325), kWhite);
    QCOMPARE(picture.pixel(33, y - 300), kGreen);
    QCOMPARE(picture.pixel(61, y - 25), kGreen);
    // Subject 3's red bar: 15 pixels below the box.
    QCOMPARE(picture.pixel(96, y + 24), kBlack);
    QCOMPARE(picture.pixel(96, y + 39), kBlack);
    QCOMPARE(picture.pixel(97, y + 25), kRed);
    QCOMPARE(picture.pixel(97, y + 40), kWhite);

    // At 1:16 the 20 acceptances make an 18-pixel bar and the picture keeps
    // its least height.
    f.analyses.bar.scale.SetValue(4, true);
    BarGraphPainter::Draw(f.analyses.bar, picture);
    QCOMPARE(picture.size(), QSize(381, 251));
    QCOMPARE(picture.pixel(33, 125 - 25), kGreen);
    QCOMPARE(picture.pixel(33, 125 - 42), kBlack);
    QCOMPARE(picture.pixel(33, 125 - 43), kWhite);
}

void TestBarGraph::selfChoiceLeavesWhitePicture()
{
    Fixture f;
    QImage picture = PictureSurface::Make(1000, 1000);
    BarGraphPainter::Draw(f.analyses.bar, picture);
    QVERIFY(picture.pixel(0, 0) == kBlack);

    f.test.choices.SetChoices(2, 1, 3, 3);
    picture = PictureSurface::Make(1000, 1000);
    QCOMPARE(ErrorOf([&] { BarGraphPainter::Draw(f.analyses.bar, picture); }), SocioError(50090, {3}).Message());
    QCOMPARE(picture.size(), QSize(1000, 1000));
    QCOMPARE(picture.pixel(0, 0), kWhite);
    QCOMPARE(picture.pixel(32, 103), kWhite);
}

void TestBarGraph::options()
{
    Fixture f;
    BarGraph& bar = f.analyses.bar;
    QVERIFY(!bar.IsChangedByUser());
    QVERIFY(bar.type.IsViewAll());
    QVERIFY(bar.order.IsAsInList());
    QCOMPARE(bar.scale.GetDivisor(), 1);

    bar.scale.SetValue(2, false);
    QCOMPARE(bar.scale.Texts().size(), 5);
    QCOMPARE(bar.scale.Texts().at(4), QStringLiteral("1:16"));
    QCOMPARE(bar.scale.GetValue(), 2);
    QVERIFY(!bar.IsChangedByUser());
    bar.scale.Choose(3);
    QCOMPARE(bar.scale.GetDivisor(), 8);
    QVERIFY(bar.IsChangedByUser());

    QCOMPARE(bar.order.Texts().size(), 3);
    QCOMPARE(bar.order.Texts().at(1), InterfaceLanguage::Active().GetText(18330));
    bar.order.Choose(2);
    QVERIFY(bar.order.IsRejection());
    QCOMPARE(bar.type.Texts().size(), 2);
    bar.type.Choose(1);
    QVERIFY(bar.type.IsViewSubject());

    // A scale read from a damaged file draws at 1:1.
    bar.scale.SetValue(9, false);
    QCOMPARE(bar.scale.GetDivisor(), 1);

    // Another document's options arrive with their change states.
    Fixture other;
    other.analyses.bar.TakeData(bar);
    QVERIFY(other.analyses.bar.IsChangedByUser());
    QVERIFY(other.analyses.bar.order.IsRejection());
    QCOMPARE(other.analyses.bar.scale.GetValue(), 9);
}

void TestBarGraph::fileBlock()
{
    Fixture f;
    f.analyses.bar.type.SetValue(1, true);
    f.analyses.bar.order.SetValue(2, true);
    f.analyses.bar.scale.SetValue(4, true);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FileStream stream(&buffer, QStringLiteral("memory.KalCir"));
    f.analyses.bar.ToFile(stream);
    QCOMPARE(buffer.data(), QByteArray("\x01\x02\x04", 3));
    QVERIFY(!f.analyses.bar.IsChangedByUser());

    Fixture g;
    buffer.seek(0);
    g.analyses.bar.FromFile(stream);
    QCOMPARE(g.analyses.bar.type.GetValue(), 1);
    QCOMPARE(g.analyses.bar.order.GetValue(), 2);
    QCOMPARE(g.analyses.bar.scale.GetValue(), 4);
    QVERIFY(!g.analyses.bar.IsChangedByUser());

    // A short block fails with the element's read error.
    QBuffer shortBuffer;
    shortBuffer.setData(QByteArray("\x01", 1));
    shortBuffer.open(QIODevice::ReadOnly);
    FileStream shortStream(&shortBuffer, QStringLiteral("short.KalCir"));
    QCOMPARE(ErrorOf([&] { g.analyses.bar.FromFile(shortStream); }),
             SocioError(60010, {"DElemInt8::FromFile()"}).Message());
}

KC_TEST_MAIN(TestBarGraph)
#include "test_bargraph.moc"
