#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "picture/picturesurface.h"
#include "sociogram/sociogramoverlay.h"
#include "subjects/subjectrecord.h"
#include "tests/testsupport.h"

namespace
{
// Ten subjects on their grid, with lines that cross each other, a circle,
// and subject 5 over subject 2 and its lines.
void BuildCrossings(SociometricTest& test)
{
    const int choices[][3] = {{1, 1, 9}, {1, 2, 5}, {2, 1, 4}, {2, 2, 8}, {3, 1, 7}, {3, 2, 1},
                              {4, 1, 2}, {6, 1, 3}, {7, 1, 5}, {8, 1, 2}, {9, 1, 1}, {10, 1, 6}};
    for (const auto& c : choices)
        test.choices.SetChoices(1, c[1], c[0], c[2]);
    for (SubjectRecord& s : test.subjects.List().Get())
        s.sex.SetValue(1, false);
    test.subjects.List().Get()[2].sex.SetFemale();
    test.subjects.List().Get()[4].box.acceptance.Set(false, 170, 70);
}
} // namespace

// The overlay of the subject under the mouse or being dragged, on pictures
// as dense as the screen's.
class TestSociogramOverlay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsRepaintLikeAFullDrawing_data();
    void stepsRepaintLikeAFullDrawing();
};

void TestSociogramOverlay::stepsRepaintLikeAFullDrawing_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("drag");
    QTest::addColumn<int>("elastic");
    QTest::newRow("hover, plain") << 1.0 << false << 0;
    QTest::newRow("hover, ratio 2") << 2.0 << false << 0;
    QTest::newRow("hover, ratio 1.5") << 1.5 << false << 0;
    QTest::newRow("drag, ratio 2") << 2.0 << true << 0;
    QTest::newRow("drag elastic, ratio 2") << 2.0 << true << 1;
    QTest::newRow("drag, ratio 1.5") << 1.5 << true << 0;
}

// A hover change or a drag step copies back only the strips the last overlay
// covered, which on a dense picture are strips of its finer pixels; the
// result must be the picture a full drawing gives, pixel for pixel.
void TestSociogramOverlay::stepsRepaintLikeAFullDrawing()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, drag);
    QFETCH(int, elastic);
    SociometricTest test;
    BuildCrossings(test);
    SociogramAnalysis& sociogram = test.analyses.sociogram;
    sociogram.elastic.SetValue(elastic, false);
    std::vector<SubjectRecord>& subjects = test.subjects.List().Get();
    const PictureSurface::Ratio dense(ratio);

    QImage picture;
    sociogram.Draw(test.subjects.List(), picture);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    SociogramOverlay overlay;
    sociogram.Selection().New(subjects[1]);
    if (drag)
    {
        // The background leaves the dragged box out, as the page draws it.
        sociogram.Selection().MoveStart(0, 0);
        sociogram.Draw();
    }
    overlay.Draw(picture, sociogram);
    // Several steps, so that each one repairs what the one before drew: a
    // hover goes to subjects 5 (over 2), 1 and 10, a drag to three places.
    const QPoint places[] = {{300, 210}, {410, 95}, {233, 377}};
    const std::size_t hovered[] = {4, 0, 9};
    for (int k = 0; k < 3; ++k)
    {
        overlay.Restore(picture, sociogram.Bitmap());
        if (drag)
            sociogram.SubjectOrigin(subjects[1]).Set(true, places[k].x(), places[k].y());
        else
            sociogram.Selection().New(subjects[hovered[k]]);
        overlay.Draw(picture, sociogram);
    }
    const QImage stepped = picture.copy();
    QVERIFY(!overlay.Area().isEmpty());

    QImage full;
    sociogram.Draw(test.subjects.List(), full);
    SociogramOverlay fresh;
    fresh.Draw(full, sociogram);
    QCOMPARE(stepped.size(), full.size());
    QVERIFY(stepped == full);
}

KC_TEST_MAIN(TestSociogramOverlay)
#include "test_sociogramoverlay.moc"
