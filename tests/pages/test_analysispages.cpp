#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "metrictable/groupindices.h"
#include "model/filewriter.h"
#include "pages/bargraphpage.h"
#include "pages/metrictablepage.h"
#include "pages/targetdiagrampage.h"
#include "picture/picturesurface.h"
#include "targetdiagram/categorytable.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>
#include <functional>

namespace
{
// The three pages over one test, shown (so that they draw), with every error
// box answered by the test.
struct Pages
{
    InterfaceLanguage language;
    SociometricTest test;
    QStringList errors;
    Messages::RealBoxesOnExit realBoxes;
    BarGraphPage bar{test, language};
    TargetDiagramPage target{test, language};
    MetricTablePage metrics{test, language};

    explicit Pages(int interfaceLanguage = InterfaceLanguage::English) : language(interfaceLanguage)
    {
        Messages::SetErrorBox([this](const QString&, const QString& text) { errors << text; });
        for (AnalysisPage* page : List())
        {
            page->resize(900, 700);
            page->show();
        }
    }
    QList<AnalysisPage*> List() { return {&bar, &target, &metrics}; }
    void DrawAll()
    {
        for (AnalysisPage* page : List())
            page->Draw();
    }
    // Subjects 2 and 3 accept subject 1 in the first question, subject 1
    // rejects subject 4 in the second, which is made negative.
    void Choices()
    {
        test.subjects.List().SetSize(4, false);
        test.questions.List().GetSelected(1).type.SetValue(0, false);
        test.choices.SetChoices(1, 1, 2, 1);
        test.choices.SetChoices(1, 1, 3, 1);
        test.choices.SetChoices(2, 1, 1, 4);
    }
};

bool IsWhite(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// One option of one page: its combo box and the value in the document.
struct Option
{
    const char* name;
    std::function<QComboBox*(Pages&)> combo;
    std::function<qint32(SociometricTest&)> get;
    std::function<void(SociometricTest&, qint32)> set;
    int values;
    bool changesTest;
    // What drawing the last value says of a test without answers.
    std::function<QStringList(const InterfaceLanguage&)> lastErrors = [](const InterfaceLanguage&)
    { return QStringList(); };
};

QList<Option> Options()
{
    return {
        {"bar type", [](Pages& p) { return p.bar.typeCombo; },
         [](SociometricTest& t) { return t.analyses.bar.type.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.bar.type.SetValue(v, false); }, 2, true},
        {"bar order", [](Pages& p) { return p.bar.orderCombo; },
         [](SociometricTest& t) { return t.analyses.bar.order.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.bar.order.SetValue(v, false); }, 3, true},
        {"bar scale", [](Pages& p) { return p.bar.scaleCombo; },
         [](SociometricTest& t) { return t.analyses.bar.scale.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.bar.scale.SetValue(v, false); }, 5, true},
        // The categorisation is stored with the test like every other option.
        {"target algorithm", [](Pages& p) { return p.target.schemeCombo; },
         [](SociometricTest& t) { return t.analyses.target.scheme.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.target.scheme.SetValue(v, false); }, 4, true,
         // As published, nobody accepted has no scores to standardise.
         [](const InterfaceLanguage& language) { return QStringList{language.GetError(33000)}; }},
        {"target size", [](Pages& p) { return p.target.subjectSizeCombo; },
         [](SociometricTest& t) { return t.analyses.target.subjectsSize.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.target.subjectsSize.SetValue(v, false); }, 2, true},
        {"metric order", [](Pages& p) { return p.metrics.orderCombo; },
         [](SociometricTest& t) { return t.analyses.metrics.order.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.metrics.order.SetValue(v, false); }, 5, true},
        // One option of the test, offered on both pages.
        {"bar scores", [](Pages& p) { return p.bar.weightCombo; },
         [](SociometricTest& t) { return t.analyses.weight.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.weight.SetValue(v, false); }, 2, true},
        {"metric scores", [](Pages& p) { return p.metrics.weightCombo; },
         [](SociometricTest& t) { return t.analyses.weight.GetValue(); },
         [](SociometricTest& t, qint32 v) { t.analyses.weight.SetValue(v, false); }, 2, true},
    };
}
} // namespace

class TestAnalysisPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every command of a page's strip can be seen and clicked: no button
    // lies over another (the metric table's first two share the pixel row
    // between them, as they always did).
    void stripButtonsNeverOverlap()
    {
        Pages p;
        for (AnalysisPage* page : p.List())
        {
            const QList<QToolButton*> buttons = page->stripPanel->findChildren<QToolButton*>();
            for (qsizetype i = 0; i < buttons.size(); ++i)
                for (qsizetype j = i + 1; j < buttons.size(); ++j)
                {
                    const QRect shared = buttons[i]->geometry().intersected(buttons[j]->geometry());
                    QVERIFY2(shared.isEmpty() || shared.height() <= 1,
                             qPrintable(QStringLiteral("%1: %2 and %3")
                                            .arg(page->objectName(), buttons[i]->toolTip(), buttons[j]->toolTip())));
                }
        }
    }

    void optionsComeFromTheDocumentAndGoBackAsUserChanges();
    void optionsOfAnOpenedFileAreShown();
    void questionChecksAreStoredAndRedrawAtOnce();
    void optionChangesRedrawAtOnce();
    void selfChoiceShowsTheErrorOnAWhitePicture();
    void clipboardHoldsThePicture();
    void optionsPanelIsShownAndHidden();
    void textsFollowTheLanguage();
    void exportWritesTheTableInItsOrder();
    void exportFailuresShowTheirReason();
    void exportForSpreadsheets();
    void categoriesBesideTheDiagram();
    void categoriesPanelLeavesTheDiagramWhole();
};

void TestAnalysisPages::optionsComeFromTheDocumentAndGoBackAsUserChanges()
{
    for (const Option& option : Options())
    {
        Pages p;
        QComboBox* combo = option.combo(p);
        const int last = option.values - 1;

        // A hidden page draws nothing.
        option.set(p.test, last);
        for (AnalysisPage* page : p.List())
            page->hide();
        p.DrawAll();
        QVERIFY2(combo->count() == 0, option.name);

        for (AnalysisPage* page : p.List())
            page->show();
        p.DrawAll();
        QVERIFY2(combo->count() == option.values, option.name);
        QVERIFY2(combo->currentIndex() == last, option.name);
        QVERIFY2(!p.test.IsChangedByUser(), option.name);

        combo->setCurrentIndex(0);
        QVERIFY2(option.get(p.test) == 0, option.name);
        QVERIFY2(p.test.IsChangedByUser() == option.changesTest, option.name);
        QVERIFY2(p.errors == option.lastErrors(p.language), option.name);
    }
}

void TestAnalysisPages::optionsOfAnOpenedFileAreShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.KalCir"));
    {
        SociometricTest other;
        for (const Option& option : Options())
            option.set(other, option.values - 1);
        other.questions.List().GetSelected(0).barGraph.ToGraph(false);
        other.questions.List().GetSelected(1).targetDiagram.ToGraph(false);
        other.questions.List().GetSelected(2).metricTable.ToGraph(false);
        other.file.Write(path);
    }
    Pages p;
    p.DrawAll();
    p.test.file.Read(path);
    p.DrawAll();
    QStringList errors;
    for (const Option& option : Options())
    {
        QVERIFY2(option.combo(p)->currentIndex() == option.values - 1, option.name);
        errors << option.lastErrors(p.language);
    }
    const std::pair<QListWidget*, int> lists[] = {
        {p.bar.questionLabel, 0}, {p.target.questionLabel, 1}, {p.metrics.questionLabel, 2}};
    for (const auto& [list, unchecked] : lists)
    {
        QCOMPARE(list->count(), 5);
        for (int k = 0; k < list->count(); ++k)
            QCOMPARE(list->item(k)->checkState(), k == unchecked ? Qt::Unchecked : Qt::Checked);
    }
    QCOMPARE(p.errors, errors);
}

void TestAnalysisPages::questionChecksAreStoredAndRedrawAtOnce()
{
    Pages p;
    p.Choices();
    p.DrawAll();
    const QImage barBefore = p.bar.Picture();

    // Clearing every check mark leaves boxes without bars.
    for (int k = 0; k < p.bar.questionLabel->count(); ++k)
        p.bar.questionLabel->item(k)->setCheckState(Qt::Unchecked);
    for (int k = 0; k < p.test.questions.List().GetSize(); ++k)
        QVERIFY(!p.test.questions.List().GetSelected(k).barGraph.IsRequested());
    QVERIFY(p.test.IsChangedByUser());
    QVERIFY(p.bar.Picture() != barBefore);
    // The list the user was clicking in stays as it was.
    QCOMPARE(p.bar.questionLabel->count(), 5);

    // The other analyses keep their own selection.
    p.target.questionLabel->item(1)->setCheckState(Qt::Unchecked);
    p.metrics.questionLabel->item(2)->setCheckState(Qt::Unchecked);
    for (int k = 0; k < 5; ++k)
    {
        const QuestionRecord& question = p.test.questions.List().GetSelected(k);
        QCOMPARE(question.targetDiagram.IsRequested(), k != 1);
        QCOMPARE(question.metricTable.IsRequested(), k != 2);
    }
    // Drawing again shows the stored marks.
    p.DrawAll();
    QCOMPARE(p.bar.questionLabel->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(p.target.questionLabel->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(p.metrics.questionLabel->item(2)->checkState(), Qt::Unchecked);
    QVERIFY(p.errors.isEmpty());
}

void TestAnalysisPages::optionChangesRedrawAtOnce()
{
    Pages p;
    p.Choices();
    // Tall bars, so that halving them shows in the picture's height.
    p.test.subjects.List().SetSize(12, false);
    p.test.answers.number.SetValue(5, false);
    for (int chooser = 2; chooser <= 12; ++chooser)
        for (const int q : {1, 3, 4, 5})
            for (int a = 1; a <= 5; ++a)
                p.test.choices.SetChoices(q, a, chooser, 1);
    p.DrawAll();

    const int barHeight = p.bar.Picture().height();
    p.bar.scaleCombo->setCurrentIndex(1);
    QVERIFY(p.bar.Picture().height() < barHeight);
    QVERIFY(p.bar.Picture().height() >= 251);
    QCOMPARE(p.bar.pictureView->size(), p.bar.Picture().size());

    // Small boxes shrink the rings and with them the picture.
    const QSize targetSize = p.target.Picture().size();
    p.target.subjectSizeCombo->setCurrentIndex(1);
    QVERIFY(p.target.Picture().width() < targetSize.width());
    QCOMPARE(p.target.pictureView->size(), p.target.Picture().size());

    const QImage metricsBefore = p.metrics.Picture();
    // Subject 4, the only one rejected, moves to the top.
    p.metrics.orderCombo->setCurrentIndex(MetricOrder::RejectionInDegree);
    QCOMPARE(p.metrics.Picture().size(), metricsBefore.size());
    QVERIFY(p.metrics.Picture() != metricsBefore);

    // Rank weights widen the table with their columns; the bar graph, which
    // shares the option, shows it and taller bars when drawn again.
    const int barHalved = p.bar.Picture().height();
    p.metrics.weightCombo->setCurrentIndex(RankWeighting::Rank);
    QCOMPARE(p.metrics.Picture().width(), MetricTable::Width(true) + 1);
    p.bar.Draw();
    QCOMPARE(p.bar.weightCombo->currentIndex(), int(RankWeighting::Rank));
    QVERIFY(p.bar.Picture().height() > barHalved);
    QVERIFY(p.errors.isEmpty());
}

void TestAnalysisPages::selfChoiceShowsTheErrorOnAWhitePicture()
{
    Pages p;
    p.Choices();
    p.test.analyses.bar.scale.SetValue(2, false);
    p.DrawAll();
    QVERIFY(p.errors.isEmpty());

    p.test.choices.SetChoices(1, 2, 3, 3);
    p.DrawAll();
    const QString message = p.language.GetError(50090, {3});
    QCOMPARE(p.errors, QStringList({message, message, message}));
    for (AnalysisPage* page : p.List())
    {
        QCOMPARE(page->Picture().size(), QSize(1000, 1000));
        QVERIFY(IsWhite(page->Picture()));
        // Beside the categories panel the diagram is seen whole.
        const QSize shown = page == &p.target
                                ? QSize(1000, 1000).scaled(p.target.pictureScroll->size(), Qt::KeepAspectRatio)
                                : QSize(1000, 1000);
        QCOMPARE(page->pictureView->size(), shown);
    }
    // The options stay as set.
    QCOMPARE(p.bar.scaleCombo->currentIndex(), 2);
    QCOMPARE(p.bar.questionLabel->count(), 5);

    // An option change draws again and meets the same error.
    p.errors.clear();
    p.target.subjectSizeCombo->setCurrentIndex(1);
    QCOMPARE(p.test.analyses.target.subjectsSize.GetValue(), 1);
    QCOMPARE(p.errors, QStringList{message});
    QVERIFY(IsWhite(p.target.Picture()));
}

void TestAnalysisPages::clipboardHoldsThePicture()
{
    Pages p;
    p.Choices();
    p.DrawAll();
    for (AnalysisPage* page : p.List())
    {
        QGuiApplication::clipboard()->clear();
        page->clipboardExportButton->click();
        const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(copied, page->Picture().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!IsWhite(copied));
    }
    // Right after an error the white picture is copied.
    p.test.choices.SetChoices(1, 1, 4, 4);
    p.metrics.Draw();
    p.metrics.clipboardExportButton->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1000, 1000));
    QVERIFY(IsWhite(copied.convertToFormat(QImage::Format_RGB32)));
}

void TestAnalysisPages::optionsPanelIsShownAndHidden()
{
    Pages p;
    for (AnalysisPage* page : p.List())
    {
        QVERIFY(page->optionsPanel->isHidden());
        page->optionsButton->click();
        QVERIFY(page->optionsPanel->isVisible());
        page->optionsButton->click();
        QVERIFY(page->optionsPanel->isHidden());
        QCOMPARE(page->ScrollBox(), page->pictureScroll);
        QCOMPARE(page->pictureScroll->widget(), page->pictureView);
    }
    // The target diagram's button stays pressed while its panel is open.
    p.target.optionsButton->click();
    QVERIFY(p.target.optionsButton->isChecked());
    p.target.optionsButton->click();
    QVERIFY(!p.target.optionsButton->isChecked());
}

void TestAnalysisPages::textsFollowTheLanguage()
{
    for (const int interfaceLanguage : {int(InterfaceLanguage::English), int(InterfaceLanguage::Italian)})
    {
        Pages p(interfaceLanguage);
        p.DrawAll();
        const InterfaceLanguage& l = p.language;
        QCOMPARE(p.bar.optionsButton->toolTip(), l.GetText(17000));
        QCOMPARE(p.bar.typeGroup->title(), l.GetText(18110));
        QCOMPARE(p.bar.typeCombo->toolTip(), l.GetText(18120));
        QCOMPARE(p.bar.questionLabel->toolTip(), l.GetText(18210));
        QCOMPARE(p.bar.scaleGroup->toolTip(), l.GetText(18410));
        QCOMPARE(p.target.clipboardExportButton->toolTip(), l.GetText(21010));
        QCOMPARE(p.target.schemeCombo->toolTip(), l.GetText(22110));
        QCOMPARE(p.target.schemeCombo->itemText(1), l.GetText(22130));
        QCOMPARE(p.metrics.fileExportButton->toolTip(), l.GetText(25080));
        QCOMPARE(p.metrics.orderGroup->title(), l.GetText(25060));
        QCOMPARE(p.metrics.questionLabel->toolTip(), l.GetText(25040));
    }
}

void TestAnalysisPages::exportWritesTheTableInItsOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    TestSupport::WriteFile(path,
                           QByteArray("an earlier export that is longer than the table will be\r\n").repeated(50));
    Pages p;
    p.Choices();
    p.DrawAll();
    int dialogs = 0;
    QString answer;
    p.metrics.SetSaveDialog(
        [&]
        {
            ++dialogs;
            return answer;
        });

    // Cancelling the dialog writes nothing.
    p.metrics.fileExportButton->click();
    QCOMPARE(dialogs, 1);
    QVERIFY(TestSupport::ReadFile(path).startsWith("an earlier export"));

    answer = path;
    p.metrics.orderCombo->setCurrentIndex(MetricOrder::RejectionOutDegree);
    const bool changed = p.test.IsChangedByUser();
    p.metrics.fileExportButton->click();
    QVERIFY(p.errors.isEmpty());
    const QByteArray bytes = TestSupport::ReadFile(path);
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith(p.language.GetText(25200).toUtf8()));
    // Subject 1 is the only one who rejects anybody.
    QVERIFY(lines[1].startsWith("1,"));
    QCOMPARE(bytes, MetricTable::CsvBytes(
                        [&]
                        {
                            QStringList expected;
                            p.test.analyses.metrics.ToMemoCsv(expected);
                            return expected;
                        }()));
    QCOMPARE(p.test.IsChangedByUser(), changed);
}

void TestAnalysisPages::exportFailuresShowTheirReason()
{
    QTemporaryDir dir;
    Pages p;
    p.Choices();
    const bool changed = p.test.IsChangedByUser();

    // A folder that does not exist.
    QString answer = dir.filePath(QStringLiteral("missing/table.txt"));
    p.metrics.SetSaveDialog([&] { return answer; });
    p.metrics.fileExportButton->click();
    QCOMPARE(p.errors, QStringList{QStringLiteral("Cannot write \"%1\": No such file or directory").arg(answer)});
    QCOMPARE(p.test.IsChangedByUser(), changed);

    // A full disk: the earlier export stays as it was.
    p.errors.clear();
    answer = dir.filePath(QStringLiteral("earlier.txt"));
    TestSupport::WriteFile(answer, "an earlier export");
    {
        FileWriter::Fault full(FileWriter::Step::Write, ENOSPC);
        p.metrics.fileExportButton->click();
    }
    QCOMPARE(p.errors, QStringList{QStringLiteral("Cannot write \"%1\": No space left on device").arg(answer)});
    QCOMPARE(TestSupport::ReadFile(answer), QByteArray("an earlier export"));

    // Answers the table refuses: the user is told why, and nothing is written.
    p.errors.clear();
    answer = dir.filePath(QStringLiteral("table.txt"));
    p.test.choices.SetChoices(1, 1, 2, 2);
    p.metrics.fileExportButton->click();
    QCOMPARE(p.errors, QStringList{p.language.GetError(50090, {2})});
    QVERIFY(!QFile::exists(answer));
}

void TestAnalysisPages::categoriesBesideTheDiagram()
{
    // Nobody received a rejection (subject 1's rejection is only set later):
    // preference and impact cannot be drawn and say why, yet the table shows
    // every subject with what exists.
    Pages p(InterfaceLanguage::Italian);
    p.test.subjects.List().SetSize(4, false);
    p.test.questions.List().GetSelected(1).type.SetValue(0, false);
    p.test.choices.SetChoices(1, 1, 2, 1);
    p.test.choices.SetChoices(1, 1, 3, 1);
    p.DrawAll();
    p.target.schemeCombo->setCurrentIndex(CategoryScheme::Preference);
    QCOMPARE(p.errors, QStringList{InterfaceLanguage::GetTextItalian(33010)});
    QCOMPARE(p.target.Picture().pixel(10, 10), qRgb(255, 255, 255));
    QCOMPARE(p.target.categoryGrid->rowCount(), 4);
    QCOMPARE(p.target.categoryGrid->horizontalHeaderItem(10)->text(), InterfaceLanguage::GetTextItalian(33480));
    QCOMPARE(p.target.categoryGrid->item(0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(p.target.categoryGrid->item(0, 5)->text(), QString());
    QVERIFY(p.target.categoryCriteriaLabel->text().contains(InterfaceLanguage::GetTextItalian(33330).toHtmlEscaped()));
    QVERIFY(p.target.categoryIndicesLabel->text().startsWith(InterfaceLanguage::GetTextItalian(33610) +
                                                             QStringLiteral(": 4")));

    // With a rejection the scores exist; copying gives the same table as text.
    p.errors.clear();
    p.test.choices.SetChoices(2, 1, 1, 4);
    p.target.Draw();
    QVERIFY(p.errors.isEmpty());
    QVERIFY(!p.target.categoryGrid->item(0, 5)->text().isEmpty());
    QTest::mouseClick(p.target.categoryCopyButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), CategoryTable::Text(CategoryTable::Rows(p.test.analyses.target)) +
                                                       QLatin1Char('\n') + GroupIndices::Of(p.test.analyses).Text());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("categories.txt"));
    p.target.SetSaveDialog([&] { return path; });
    QTest::mouseClick(p.target.categoryExportButton, Qt::LeftButton);
    QCOMPARE(TestSupport::ReadFile(path),
             CsvFormat::Bytes(CategoryTable::CsvLines(CategoryTable::Rows(p.test.analyses.target))));
    QVERIFY(p.errors.isEmpty());
}

void TestAnalysisPages::categoriesPanelLeavesTheDiagramWhole()
{
    // The page about as large as in the main window at its first size.
    Pages p;
    p.Choices();
    p.target.resize(720, 560);
    p.DrawAll();
    QVERIFY(p.target.categoryPanel->isVisible());
    QVERIFY(p.target.categoryButton->isChecked());
    QVERIFY(p.target.categoryPanel->width() >= 180);
    // Beside the panel the diagram is seen whole, scaled down; the
    // clipboard's picture keeps its size.
    const QSize shown = p.target.pictureView->size();
    QVERIFY(shown.width() <= p.target.pictureScroll->viewport()->width());
    QVERIFY(shown.height() <= p.target.pictureScroll->viewport()->height());
    QVERIFY(shown.width() < p.target.Picture().width());
    QTest::mouseClick(p.target.clipboardExportButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), p.target.Picture().size());

    // Hidden, the panel leaves the diagram at its own size, and the next
    // page remembers the choice.
    QTest::mouseClick(p.target.categoryButton, Qt::LeftButton);
    QVERIFY(p.target.categoryPanel->isHidden());
    QCOMPARE(p.target.pictureView->size(), p.target.Picture().size());
    {
        SociometricTest test;
        TargetDiagramPage again(test, p.language);
        QVERIFY(again.categoryPanel->isHidden());
        QVERIFY(!again.categoryButton->isChecked());
    }
    QTest::mouseClick(p.target.categoryButton, Qt::LeftButton);
    QVERIFY(p.target.categoryPanel->isVisible());
    QCOMPARE(p.target.pictureView->size(), shown);
    SociometricTest test;
    TargetDiagramPage shownAgain(test, p.language);
    QVERIFY(!shownAgain.categoryPanel->isHidden());
    QVERIFY(p.errors.isEmpty());
}

// A .csv is for a spreadsheet: the dialog offers what the interface
// language's spreadsheets expect, the user's changes reach the file, and a
// cancel writes nothing. The categories table shares the dialog without
// the category column.
void TestAnalysisPages::exportForSpreadsheets()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabella.csv"));
    Pages p(InterfaceLanguage::Italian);
    p.Choices();
    p.DrawAll();
    p.metrics.SetSaveDialog([&] { return path; });
    QStringList offered;
    std::function<void(CsvOptionsDialog&)> act;
    const auto run = [&](CsvOptionsDialog& options)
    {
        options.show();
        const QList<QAbstractButton*> marks{options.separatorCommaRadio, options.separatorSemicolonRadio,
                                            options.separatorTabRadio,   options.decimalPointRadio,
                                            options.decimalCommaRadio,   options.bomCombo,
                                            options.categoryCombo};
        offered.clear();
        for (QAbstractButton* mark : marks)
            if (mark->isVisible() && mark->isChecked())
                offered << mark->objectName();
        act(options);
        return options.result() == QDialog::Accepted;
    };
    const auto click = [](QAbstractButton* button)
    { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); };
    p.metrics.SetCsvOptionsDialog(run);
    p.target.SetCsvOptionsDialog(run);

    act = [&](CsvOptionsDialog& options) { click(options.cancelButton); };
    p.metrics.fileExportButton->click();
    QCOMPARE(offered, (QStringList{"SepSemicolonRb", "DecCommaRb", "BomCb", "CatCb"}));
    QVERIFY(!QFile::exists(path));

    act = [&](CsvOptionsDialog& options)
    {
        click(options.separatorTabRadio);
        click(options.okButton);
    };
    p.metrics.fileExportButton->click();
    QVERIFY(p.errors.isEmpty());
    CsvFormat::Options chosen = CsvFormat::Options::ForSpreadsheet(InterfaceLanguage::Italian);
    chosen.separator = CsvFormat::Options::Separator::Tab;
    QStringList lines;
    p.test.analyses.metrics.ToMemoCsv(lines, chosen, true);
    const QByteArray bytes = TestSupport::ReadFile(path);
    QCOMPARE(bytes, MetricTable::CsvBytes(lines, chosen));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFN\xC2\xB0\tCognome\t"));
    QVERIFY(bytes.contains("\t0,667\t"));
    QVERIFY(bytes.contains("\tCategoria (Frequenza)\r\n"));

    p.target.SetSaveDialog([&] { return path; });
    act = [&](CsvOptionsDialog& options)
    {
        click(options.bomCombo);
        click(options.okButton);
    };
    QTest::mouseClick(p.target.categoryExportButton, Qt::LeftButton);
    QCOMPARE(offered, (QStringList{"SepSemicolonRb", "DecCommaRb", "BomCb"}));
    chosen = CsvFormat::Options::ForSpreadsheet(InterfaceLanguage::Italian);
    chosen.byteOrderMark = false;
    QCOMPARE(TestSupport::ReadFile(path),
             CsvFormat::Bytes(CategoryTable::CsvLines(CategoryTable::Rows(p.test.analyses.target), chosen), chosen));
    QVERIFY(p.errors.isEmpty());
}

KC_TEST_MAIN(TestAnalysisPages)
#include "test_analysispages.moc"
