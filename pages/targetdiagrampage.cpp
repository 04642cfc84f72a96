#include "pages/targetdiagrampage.h"
#include "pages/views.h"

#include "document/sociometrictest.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "language/settings.h"
#include "metrictable/groupindices.h"
#include "model/csvformat.h"
#include "model/filewriter.h"
#include "model/socioerror.h"
#include "pages/pictureoutput.h"
#include "targetdiagram/categorycriteria.h"
#include "targetdiagram/categorytable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace
{
// Where the panel's toggle is remembered for the user.
const QString kPanelSection = QStringLiteral("TargetGraph");
const QString kPanelKey = QStringLiteral("CategoriesPanel");
// Below this the table's columns no longer show anything useful.
constexpr int kPanelLeast = 180;
} // namespace

TargetDiagramPage::TargetDiagramPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : AnalysisPage(test, language, "TFormGraphTar", 236, true, parent)
{
    PlaceStripButtons({2, 2}, {2, 57});
    pictureScroll->setFrameShape(QFrame::NoFrame);
    TargetDiagram& target = test_.analyses.target;
    QuestionList& questions = test_.questions.List();

    schemeGroup = AddGroup(221, 49);
    schemeCombo = AddCombo(schemeGroup, "TFormGraphTar::OptStatCbChange()",
                           [&target](QComboBox* combo) { Views::UpdateOption(target.scheme, combo); });
    questionGroup = AddGroup(223, 102);
    questionLabel = AddCheckList(questionGroup, "TFormGraphTar::OptQuesLbClickCheck()",
                                 [&questions](QListWidget* list) { Views::TargetDiagramSelected(questions, list); });
    subjectSizeGroup = AddGroup(223, 54);
    subjectSizeCombo = AddCombo(subjectSizeGroup, "TFormGraphTar::OptSubjDimCbChange()",
                                [&target](QComboBox* combo) { Views::UpdateOption(target.subjectsSize, combo); });

    // Below the clipboard; Print and Save picture as... move below it.
    categoryButton = AddStripButton(Glyph::Table, 2, 114);
    pictureOutput->MoveTo(114 + kButtonSize);
    categoryButton->setCheckable(true);
    // Tab goes down the strip as it shows.
    setTabOrder(clipboardExportButton, categoryButton);
    connect(categoryButton, &QToolButton::clicked, this, &TargetDiagramPage::CategoryButtonClick);

    // The diagram and the panel share the place the picture had alone.
    auto* row = static_cast<QBoxLayout*>(layout());
    const int at = row->indexOf(pictureScroll);
    row->removeWidget(pictureScroll);
    categorySplitter = new QSplitter(Qt::Horizontal, this);
    categorySplitter->setChildrenCollapsible(false);
    categorySplitter->addWidget(pictureScroll);
    row->insertWidget(at, categorySplitter, 1);
    connect(categorySplitter, &QSplitter::splitterMoved, this,
            [this]
            {
                splitMoved_ = true;
                ShowPicture();
            });

    categoryPanel = new QWidget(this);
    categoryPanel->setMinimumWidth(kPanelLeast);
    auto* cat = new QVBoxLayout(categoryPanel);
    cat->setContentsMargins(6, 4, 4, 4);
    // The criteria scroll on their own, so that a narrow panel keeps room
    // for the table.
    categoryCriteriaPanel = new QScrollArea(categoryPanel);
    categoryCriteriaPanel->setWidgetResizable(true);
    categoryCriteriaPanel->setFrameShape(QFrame::NoFrame);
    categoryCriteriaLabel = new QLabel;
    categoryCriteriaLabel->setWordWrap(true);
    categoryCriteriaLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    categoryCriteriaLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    categoryCriteriaPanel->setWidget(categoryCriteriaLabel);
    cat->addWidget(categoryCriteriaPanel, 1);
    categoryGrid = new QTableWidget(categoryPanel);
    categoryGrid->verticalHeader()->hide();
    categoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: the arrows go from cell to cell, Tab on to the buttons.
    categoryGrid->setTabKeyNavigation(false);
    cat->addWidget(categoryGrid, 2);
    categoryIndicesLabel = new QLabel(categoryPanel);
    // A narrow panel wraps the longer indices rather than cutting them.
    categoryIndicesLabel->setWordWrap(true);
    categoryIndicesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cat->addWidget(categoryIndicesLabel);
    auto* buttons = new QHBoxLayout;
    categoryCopyButton = new QPushButton(categoryPanel);
    categoryExportButton = new QPushButton(categoryPanel);
    buttons->addWidget(categoryCopyButton);
    buttons->addWidget(categoryExportButton);
    buttons->addStretch(1);
    cat->addLayout(buttons);
    categorySplitter->addWidget(categoryPanel);
    // A larger window widens the table; the diagram keeps what it needs.
    categorySplitter->setStretchFactor(0, 0);
    categorySplitter->setStretchFactor(1, 1);
    const bool shown = Settings().ReadInt(kPanelSection, kPanelKey, 1) != 0;
    categoryPanel->setVisible(shown);
    categoryButton->setChecked(shown);
    connect(categoryCopyButton, &QPushButton::clicked, this, &TargetDiagramPage::CategoryCopyButtonClick);
    connect(categoryExportButton, &QPushButton::clicked, this, &TargetDiagramPage::CategoryExportButtonClick);
    ViewDescription();
}

void TargetDiagramPage::ViewDescription()
{
    SetStripHints(21000, 21010);
    SetGroupTexts(schemeGroup, 22100, 22110);
    SetGroupTexts(questionGroup, 22200, 22210);
    SetGroupTexts(subjectSizeGroup, 22300, 22310);
    categoryCopyButton->setText(language_.GetText(33530));
    categoryCopyButton->setToolTip(language_.GetText(33510));
    categoryExportButton->setText(language_.GetText(33540));
    categoryExportButton->setToolTip(language_.GetText(33520));
    SetHint(categoryButton, language_.GetText(33950));
    categoryCriteriaPanel->setAccessibleName(language_.GetText(35530));
    categoryGrid->setAccessibleName(language_.GetText(33400));
}

void TargetDiagramPage::DrawOptions()
{
    TargetDiagram& target = test_.analyses.target;
    Views::DrawOption(target.scheme, schemeCombo);
    Views::DrawListTarget(test_.questions.List(), questionLabel);
    Views::DrawOption(target.subjectsSize, subjectSizeCombo);
}

void TargetDiagramPage::DrawPicture(QImage& picture)
{
    // The table shows its reasons even where the diagram cannot be drawn:
    // the diagram's error is the one shown.
    try
    {
        DrawCategories();
    }
    catch (const SocioError&)
    {
        Views::DrawTable({}, {}, {}, categoryGrid);
        categoryIndicesLabel->clear();
    }
    test_.analyses.target.Draw(picture);
    FitSplit(picture.size());
}

void TargetDiagramPage::resizeEvent(QResizeEvent* event)
{
    AnalysisPage::resizeEvent(event);
    FitSplit(Picture().size());
    ShowPicture();
}

void TargetDiagramPage::FitSplit(const QSize& picture)
{
    if (splitMoved_ || categoryPanel->isHidden())
        return;
    const int room = categorySplitter->width() - categorySplitter->handleWidth();
    if (room <= 0 || picture.isEmpty())
        return;
    // As wide as the picture at the scale that fits it into the page's
    // height, as far as the panel's least width allows.
    const double scale = std::min(1.0, double(categorySplitter->height()) / picture.height());
    const int diagram = std::clamp(int(picture.width() * scale), 0, std::max(0, room - kPanelLeast));
    categorySplitter->setSizes({diagram, room - diagram});
}

void TargetDiagramPage::PictureShown()
{
    // Beside the panel the diagram is seen whole, scaled down to its room;
    // without the panel it keeps its own size, to be scrolled through.
    if (categoryPanel->isHidden())
        return;
    const QSize room = pictureScroll->size();
    const QImage& picture = Picture();
    if (room.isEmpty() || (picture.width() <= room.width() && picture.height() <= room.height()))
        return;
    // The picture the screen shows, dense on a dense screen, scaled in its
    // own pixels so that it stays as sharp as the room allows.
    const QPixmap shown = pictureView->pixmap();
    const qreal ratio = shown.devicePixelRatio();
    QPixmap fitted = shown.scaled(room * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    pictureView->setPixmap(fitted);
    pictureView->resize(fitted.deviceIndependentSize().toSize());
}

void TargetDiagramPage::CategoryButtonClick()
{
    Messages::Handle(language_, "TFormGraphTar::CatSbClick()",
                     [&]
                     {
                         const bool shown = categoryButton->isChecked();
                         categoryPanel->setVisible(shown);
                         Settings().WriteInt(kPanelSection, kPanelKey, shown ? 1 : 0);
                         FitSplit(Picture().size());
                         ShowPicture();
                     });
}

void TargetDiagramPage::DrawCategories()
{
    QStringList criteria;
    for (int scheme = 0; scheme < CategoryScheme::kSchemes; ++scheme)
        criteria << QStringLiteral("<b>%1</b><br>%2")
                        .arg(test_.analyses.target.scheme.Texts().at(scheme).toHtmlEscaped(),
                             CategoryCriteria::Lines(scheme)
                                 .join(QLatin1Char('\n'))
                                 .toHtmlEscaped()
                                 .replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    categoryCriteriaLabel->setText(criteria.join(QStringLiteral("<br>")));

    const std::vector<CategoryTable::Row> rows = CategoryTable::Rows(test_.analyses.target);
    QList<QStringList> cells;
    QList<bool> marked;
    for (const CategoryTable::Row& row : rows)
    {
        cells << CategoryTable::Cells(row);
        marked << row.differs;
    }
    Views::DrawTable(CategoryTable::Header(), cells, marked, categoryGrid);

    QStringList indices;
    for (const auto& [name, value] : GroupIndices::Of(test_.analyses).Lines())
        indices << name + QStringLiteral(": ") + value;
    categoryIndicesLabel->setText(indices.join(QLatin1Char('\n')));
}

void TargetDiagramPage::CategoryCopyButtonClick()
{
    Messages::Handle(language_, "TFormGraphTar::CatCopyBtClick()",
                     [&]
                     {
                         const QString text = CategoryTable::Text(CategoryTable::Rows(test_.analyses.target)) +
                                              QLatin1Char('\n') + GroupIndices::Of(test_.analyses).Text();
                         QGuiApplication::clipboard()->setText(text);
                     });
}

void TargetDiagramPage::CategoryExportButtonClick()
{
    Messages::Handle(language_, "TFormGraphTar::CatExpBtClick()",
                     [&]
                     {
                         const std::optional<CsvOptionsDialog::Choice> choice = AskCsv(false);
                         if (!choice)
                             return;
                         const CsvFormat::Options& options = choice->options;
                         FileWriter::Write(choice->path,
                                           CsvFormat::Bytes(CategoryTable::CsvLines(
                                                                CategoryTable::Rows(test_.analyses.target), options),
                                                            options));
                     });
}
