#include "bargraph/bargraphpainter.h"
#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/bargraphpage.h"
#include "pages/metrictablepage.h"
#include "pages/targetdiagrampage.h"
#include "tests/testscaledmain.h"
#include "tests/testsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

// The analysis pages on a screen with a device pixel ratio of 2 (the whole
// program runs scaled, as on a high-density screen).
class TestAnalysisPageRatio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenPictureIsDenseFilesStayPlain_data();
    void screenPictureIsDenseFilesStayPlain();
    void largePicturesStayAtRatioOne_data();
    void largePicturesStayAtRatioOne();
};

void TestAnalysisPageRatio::screenPictureIsDenseFilesStayPlain_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("bar graph") << 0;
    QTest::newRow("target graph") << 1;
    QTest::newRow("metrics") << 2;
}

// The screen gets a drawing with twice the pixels, made anew rather than
// scaled; the picture the clipboard, the files and the export take is the
// plain 96-dpi drawing, pixel for pixel.
void TestAnalysisPageRatio::screenPictureIsDenseFilesStayPlain()
{
    QFETCH(int, page);
    InterfaceLanguage language(InterfaceLanguage::English);
    SociometricTest test;
    Messages::RealBoxesOnExit realBoxes;
    QStringList errors;
    Messages::SetErrorBox([&](const QString&, const QString& text) { errors << text; });
    test.subjects.List().SetSize(4, false);
    test.choices.SetChoices(1, 1, 2, 1);
    test.choices.SetChoices(1, 1, 3, 1);
    test.choices.SetChoices(1, 1, 1, 4);

    BarGraphPage bar(test, language);
    TargetDiagramPage target(test, language);
    MetricTablePage metrics(test, language);
    AnalysisPage* const pages[] = {&bar, &target, &metrics};
    AnalysisPage& form = *pages[page];
    form.resize(900, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), 2.0);
    // Beside the categories panel the diagram is scaled to its room; alone it
    // shows at its own size.
    if (page == 1 && target.categoryButton->isChecked())
        target.categoryButton->click();
    form.Draw();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

    QImage plain;
    if (page == 0)
        BarGraphPainter::Draw(test.analyses.bar, plain);
    else if (page == 1)
        test.analyses.target.Draw(plain);
    else
        test.analyses.metrics.Draw(plain);
    QCOMPARE(form.Picture().devicePixelRatio(), 1.0);
    QCOMPARE(form.Picture(), plain);

    const QImage shown = form.pictureView->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), plain.size() * 2);
    QCOMPARE(form.pictureView->size(), plain.size());
    QImage doubled = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2.0);
    QVERIFY(shown != doubled);

    QGuiApplication::clipboard()->clear();
    form.clipboardExportButton->click();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), plain);
}

void TestAnalysisPageRatio::largePicturesStayAtRatioOne_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ordinary") << QSize(1000, 800) << 2.0;
    QTest::newRow("at the budget") << QSize(2000, 2000) << 2.0;
    QTest::newRow("just above") << QSize(2000, 2001) << 1.0;
    QTest::newRow("largest sociogram") << QSize(4000, 4000) << 1.0;
}

void TestAnalysisPageRatio::largePicturesStayAtRatioOne()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(AnalysisPage::ScreenRatio(widget, size), ratio);
}

KC_TEST_MAIN_SCALED(TestAnalysisPageRatio, "2")

#include "test_analysispageratio.moc"
