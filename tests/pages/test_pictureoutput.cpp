#include "bench/classtest.h"
#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "model/filewriter.h"
#include "pages/bargraphpage.h"
#include "pages/metrictablepage.h"
#include "pages/pictureoutput.h"
#include "pages/sociogrampage.h"
#include "pages/targetdiagrampage.h"
#include "tests/testsupport.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>

namespace
{
// The four analysis pages over a class of 24, shown, with every error box
// answered by the test.
struct Pages
{
    InterfaceLanguage language;
    SociometricTest test;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    BarGraphPage bar{test, language};
    TargetDiagramPage target{test, language};
    SociogramPage sociogram{test, language};
    MetricTablePage metrics{test, language};

    explicit Pages(int interfaceLanguage = InterfaceLanguage::English) : language(interfaceLanguage)
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        BuildClassTest(test);
        test.subjects.Description().SetText(QStringLiteral("Classe 3B"));
        for (QWidget* page : std::initializer_list<QWidget*>{&bar, &target, &sociogram, &metrics})
        {
            page->resize(900, 700);
            page->show();
        }
    }
    PictureOutput& pictureOutput(int index)
    {
        PictureOutput* outputs[] = {bar.pictureOutput, target.pictureOutput, sociogram.pictureOutput,
                                    metrics.pictureOutput};
        return *outputs[index];
    }
};

QSizeF MediaBox(const QByteArray& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}
} // namespace

class TestPictureOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("bar graph") << 0 << true;
        QTest::newRow("target diagram") << 1 << false;
        QTest::newRow("sociogram") << 2 << true;
        QTest::newRow("metric table") << 3 << true;
    }

    // Print... on every page: a PDF printer gets one page, turned to the
    // picture's shape, and the picture is drawn as vectors.
    void printsOnePage_data() { pages_data(); }
    void printsOnePage()
    {
        QFETCH(int, page);
        QFETCH(bool, landscape);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("printed.pdf"));
        Pages p;
        PictureOutput& output = p.pictureOutput(page);
        bool previewed = false;
        output.SetPrintDialog(
            [&](QPrinter& printer)
            {
                previewed = true;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                output.PrintTo(printer);
            });
        QTest::mouseClick(output.printButton, Qt::LeftButton);
        QVERIFY(previewed);
        QCOMPARE(p.errors, QStringList());
        const QByteArray pdf = TestSupport::ReadFile(file);
        QCOMPARE(TestSupport::PdfPageCount(pdf), 1);
        QVERIFY(!pdf.contains("/Subtype /Image"));
        const QSizeF box = MediaBox(pdf);
        QVERIFY(!box.isEmpty());
        QCOMPARE(box.width() > box.height(), landscape);
    }

    // Save picture as... writes the format the name asks for, with nothing
    // shown but the dialog.
    void savesByExtension_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("bar as PNG") << 0 << "bar.png" << QByteArray("\x89PNG");
        QTest::newRow("target as SVG") << 1 << "target.svg" << QByteArray("<?xml");
        QTest::newRow("sociogram as PDF") << 2 << "socio.PDF" << QByteArray("%PDF-");
        QTest::newRow("metrics as SVG") << 3 << "table.Svg" << QByteArray("<?xml");
    }
    void savesByExtension()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        Pages p;
        const QString path = dir.filePath(name);
        p.pictureOutput(page).SetSaveDialog([&] { return path; });
        QTest::mouseClick(p.pictureOutput(page).savePictureButton, Qt::LeftButton);
        QCOMPARE(p.errors, QStringList());
        const QByteArray bytes = TestSupport::ReadFile(path);
        QVERIFY(bytes.startsWith(start));
        if (start == "<?xml")
            QVERIFY(bytes.contains("Classe 3B"));
        if (start == "\x89PNG")
        {
            // The caption lies below the picture as on paper: the file is
            // taller than the page's own picture.
            const QImage saved = QImage::fromData(bytes, "PNG");
            QVERIFY(saved.height() > p.bar.Picture().height());
        }
    }

    // A write the system refuses names the file and the reason, and leaves
    // what was there.
    void saveFailuresNameFileAndReason()
    {
        QTemporaryDir dir;
        Pages p;
        PictureOutput& output = p.pictureOutput(0);
        QString answer = dir.filePath(QStringLiteral("missing/bar.svg"));
        output.SetSaveDialog([&] { return answer; });
        QTest::mouseClick(output.savePictureButton, Qt::LeftButton);
        QCOMPARE(p.errors, QStringList{QStringLiteral("Cannot write \"%1\": No such file or directory").arg(answer)});

        p.errors.clear();
        answer = dir.filePath(QStringLiteral("earlier.pdf"));
        TestSupport::WriteFile(answer, "an earlier picture");
        {
            FileWriter::Fault full(FileWriter::Step::Write, ENOSPC);
            QTest::mouseClick(output.savePictureButton, Qt::LeftButton);
        }
        QCOMPARE(p.errors, QStringList{QStringLiteral("Cannot write \"%1\": No space left on device").arg(answer)});
        QCOMPARE(TestSupport::ReadFile(answer), QByteArray("an earlier picture"));

        p.errors.clear();
        const QString folder = dir.filePath(QStringLiteral("sealed"));
        TestSupport::ReadOnlyFolder sealed(folder);
        if (!sealed.Seal())
            QSKIP("this process can make no read-only folder");
        answer = QDir(folder).filePath(QStringLiteral("bar.png"));
        QTest::mouseClick(output.savePictureButton, Qt::LeftButton);
        QCOMPARE(p.errors.size(), 1);
        QVERIFY2(p.errors.first().startsWith(QStringLiteral("Cannot write \"%1\": ").arg(answer)),
                 qPrintable(p.errors.first()));
        QVERIFY(!QFile::exists(answer));
    }

    // A cancelled dialog writes nothing and says nothing; a test the
    // analysis refuses says why before any dialog opens.
    void cancelAndRefusal()
    {
        QTemporaryDir dir;
        Pages p;
        bool asked = false;
        p.bar.pictureOutput->SetSaveDialog(
            [&]
            {
                asked = true;
                return QString();
            });
        QTest::mouseClick(p.bar.pictureOutput->savePictureButton, Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(p.errors, QStringList());
        QVERIFY(QDir(dir.path()).isEmpty());

        p.test.choices.SetChoices(1, 1, 2, 2); // a subject choosing itself
        bool previewed = false;
        p.bar.pictureOutput->SetPrintDialog([&](QPrinter&) { previewed = true; });
        QTest::mouseClick(p.bar.pictureOutput->printButton, Qt::LeftButton);
        QVERIFY(!previewed);
        QCOMPARE(p.errors, QStringList{p.language.GetError(50090, {2})});
    }

    void hintsInBothLanguages()
    {
        Pages p(InterfaceLanguage::Italian);
        QCOMPARE(p.metrics.pictureOutput->printButton->toolTip(), p.language.GetText(28100));
        QVERIFY(p.metrics.pictureOutput->printButton->toolTip().startsWith(QStringLiteral("Stampa")));
        p.language.SetLanguage(InterfaceLanguage::English);
        p.sociogram.ViewDescription();
        QCOMPARE(p.sociogram.pictureOutput->savePictureButton->toolTip(), InterfaceLanguage::GetTextEnglish(28110));
        // Below the metric table's export button, not on it.
        QVERIFY(p.metrics.pictureOutput->printButton->geometry().top() >=
                p.metrics.fileExportButton->geometry().bottom());
    }
};

KC_TEST_MAIN(TestPictureOutput)
#include "test_pictureoutput.moc"
