#include "bench/classtest.h"
#include "document/analysispainting.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "export/picturefile.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/sociogrampage.h"
#include "subjects/subjectrecord.h"
#include "tests/testscaledmain.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QToolButton>

namespace
{
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kTurquoise = qRgb(175, 238, 238);

// The class of 24 in squares on its grid, on the sociogram page; and the
// plain 96-dpi picture of the same test that never met a page.
struct Page
{
    InterfaceLanguage language{InterfaceLanguage::English};
    SociometricTest test;
    SociometricTest twin;
    SociogramPage page{test, language};
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;

    Page()
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        for (SociometricTest* t : {&test, &twin})
        {
            BuildClassTest(*t);
            for (SubjectRecord& s : t->subjects.List().Get())
                s.sex.SetValue(1, false);
        }
        page.resize(1100, 800);
        page.show();
    }
    QImage Plain()
    {
        QImage plain;
        twin.analyses.sociogram.Draw(plain);
        return plain;
    }
    QWidget* pictureView() { return page.pictureView; }
    const QImage& Picture() const { return page.pictureView->Picture(); }
    // The colour at a point of the sociogram's own 96-dpi coordinates.
    QRgb At(QPoint p) const { return Picture().pixel(p * 2) | 0xFF000000u; }
    QPoint Centre(int id) const
    {
        return test.analyses.sociogram.SubjectOriginGet(test.subjects.List().Get()[std::size_t(id - 1)]);
    }
    void Move(QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(pictureView()->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pictureView(), &move);
    }
};
} // namespace

// The sociogram page on a screen with a device pixel ratio of 2 (the whole
// program runs scaled, as on a high-density screen).
class TestSociogramPageRatio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenIsDenseCopiesStayPlain();
    void mouseWorksInPictureCoordinates();
};

// The screen gets a drawing with twice the pixels; the clipboard and the
// PNG file get the 96-dpi picture of the same test, pixel for pixel, without
// the pin marks and the focus the screen shows.
void TestSociogramPageRatio::screenIsDenseCopiesStayPlain()
{
    Page f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    QCOMPARE(f.page.devicePixelRatioF(), 2.0);
    f.page.Draw();
    const QImage plain = f.Plain();
    QCOMPARE(f.Picture().devicePixelRatio(), 2.0);
    QCOMPARE(f.Picture().size(), plain.size() * 2);
    QCOMPARE(f.pictureView()->size(), plain.size());
    // What the widget paints is the dense picture, each pixel in its place.
    QImage shown = f.pictureView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QVERIFY(shown == f.Picture());

    const QPoint five = f.Centre(5);
    QTest::mouseDClick(f.pictureView(), Qt::LeftButton, {}, five);
    QVERIFY(f.test.Pins().Is(true, 5));
    const QPoint mark = five + QPoint(f.test.analyses.sociogram.subjectsSize.Get() / 2 - 6,
                                      -f.test.analyses.sociogram.subjectsSize.Get() / 2 + 5);
    QCOMPARE(f.At(mark), kBlack);
    f.Move(f.Centre(9));
    QTest::mousePress(f.pictureView(), Qt::LeftButton, {}, f.Centre(9));
    QTest::mouseRelease(f.pictureView(), Qt::LeftButton, {}, f.Centre(9));
    QCOMPARE(f.test.analyses.sociogram.focus, 9);
    f.Move({2, 2}); // off every box, as the mouse goes to the copy button

    QGuiApplication::clipboard()->clear();
    f.page.clipboardExportButton->click();
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(u'\n')));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), plain);
    // The screen keeps its dense picture, marks and focus.
    QCOMPARE(f.Picture().devicePixelRatio(), 2.0);
    QCOMPARE(f.At(mark), kBlack);
    QCOMPARE(f.test.analyses.sociogram.focus, 9);

    const auto png = [](SociometricTest& test)
    {
        return PictureFile::Bytes(PictureFile::Format::Png,
                                  AnalysisPainting::Of(AnalysisPainting::Analysis::Sociogram, test.analyses));
    };
    QCOMPARE(png(f.test), png(f.twin));
    QVERIFY(f.errors.isEmpty());
}

// Hit-testing, dragging and the overlay take the mouse in the sociogram's
// own coordinates, whatever the density of the picture: a drag ends where
// it would on a plain screen, and leaves the picture a full drawing gives.
void TestSociogramPageRatio::mouseWorksInPictureCoordinates()
{
    Page f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    f.page.Draw();
    const QPoint two = f.Centre(2);
    f.Move(two + QPoint(6, 2));
    QVERIFY(f.test.analyses.sociogram.Selection().ThereIs());
    QCOMPARE(f.test.analyses.sociogram.Selection().Get().id.GetValue(), 2);
    QCOMPARE(f.At(two - QPoint(24, 0)), kGrey); // the outline, in the dense picture

    QTest::mousePress(f.pictureView(), Qt::LeftButton, {}, two + QPoint(6, 2));
    for (const QPoint& p : {QPoint(200, 120), QPoint(420, 333), QPoint(306, 202)})
        QTest::mouseMove(f.pictureView(), p);
    QTest::mouseRelease(f.pictureView(), Qt::LeftButton, {}, QPoint(306, 202));
    QCOMPARE(f.Centre(2), QPoint(300, 200));
    QCOMPARE(f.At(QPoint(300 - 20, 200 - 20)), kTurquoise);
    const QImage dragged = f.Picture().copy();
    f.page.Draw();
    QCOMPARE(f.Picture().devicePixelRatio(), 2.0);
    QVERIFY(dragged == f.Picture());
    QVERIFY(f.errors.isEmpty());
}

KC_TEST_MAIN_SCALED(TestSociogramPageRatio, "2")

#include "test_sociogrampageratio.moc"
