#include "pages/analysispage.h"
#include "kit/messages.h"

#include "document/sociometrictest.h"
#include "kit/buttonglyph.h"
#include "kit/scrollpanel.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "pages/commands/analysisoptionscommand.h"
#include "pages/pictureoutput.h"
#include "picture/picturesurface.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kStripWidth = 61;
// A picture exists before the first drawing, so the clipboard never gets
// an empty one.
constexpr int kStartSize = 100;
constexpr int kDrawSize = 1000;

// What the history calls a change of the options of the page of that name.
int OptionsTextId(const char* name)
{
    const QByteArray page(name);
    return page == "TFormGraphBar" ? 26400 : page == "TFormGraphTar" ? 26410 : 26430;
}

// The picture's name for screen readers: the name of the page's tab.
int PictureTextId(const char* name)
{
    const QByteArray page(name);
    return page == "TFormGraphBar" ? 17001 : page == "TFormGraphTar" ? 21001 : 25000;
}

AnalysisPainting::Analysis AnalysisOf(const char* name)
{
    const QByteArray page(name);
    using Analysis = AnalysisPainting::Analysis;
    return page == "TFormGraphBar" ? Analysis::Bar : page == "TFormGraphTar" ? Analysis::Target : Analysis::Metrics;
}

} // namespace

AnalysisPage::AnalysisPage(SociometricTest& test, InterfaceLanguage& language, const char* name, int panelWidth,
                           bool toggles, QWidget* parent)
    : PageWidget(parent), test_(test), language_(language), drawModule_(QByteArray(name) + "::Draw()"),
      optionsModule_(QByteArray(name) + "::OptSbClick()"), clipModule_(QByteArray(name) + "::ClipExpSbClick()"),
      picture_(PictureSurface::Make(kStartSize, kStartSize)), optionsTextId_(OptionsTextId(name)),
      pictureTextId_(PictureTextId(name)), panelWidth_(panelWidth)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    stripPanel = new QWidget(this);
    stripPanel->setFixedWidth(kStripWidth);
    layout->addWidget(stripPanel);
    optionsButton = AddStripButton(Glyph::Options, 2, 2);
    optionsButton->setCheckable(toggles);
    clipboardExportButton = AddStripButton(Glyph::Clipboard, 2, 59);
    connect(optionsButton, &QToolButton::clicked, this, &AnalysisPage::OptionsButtonClick);
    connect(clipboardExportButton, &QToolButton::clicked, this, &AnalysisPage::ClipboardExportButtonClick);
    pictureOutput = new PictureOutput(test, language, AnalysisOf(name), name, stripPanel, 114);

    optionsPanel = new QWidget(this);
    // At least this wide, wider when a text of its boxes needs it.
    optionsPanel->setMinimumWidth(panelWidth);
    optionsPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    optionsLayout_ = new QVBoxLayout(optionsPanel);
    optionsLayout_->setContentsMargins(6, 8, 0, 6);
    optionsLayout_->setSpacing(6);
    optionsLayout_->addStretch(1);
    optionsPanel->hide();
    layout->addWidget(new ScrollPanel(optionsPanel, this));

    pictureScroll = new QScrollArea(this);
    pictureScroll->setWidgetResizable(false);
    pictureScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureView = new QLabel;
    pictureView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pictureScroll->setWidget(pictureView);
    layout->addWidget(pictureScroll, 1);
    ShowPicture(false);
}

qreal AnalysisPage::ScreenRatio(const QWidget& widget, QSize size)
{
    const qreal ratio = widget.devicePixelRatioF();
    const qreal pixels = qreal(size.width()) * size.height() * ratio * ratio;
    return ratio > 1 && pixels <= qreal(kPixelBudget) ? ratio : 1.0;
}

QIcon AnalysisPage::GlyphIcon(Glyph glyph)
{
    return ButtonGlyph::PageIcon(glyph, kIconSize);
}

QToolButton* AnalysisPage::AddStripButton(Glyph glyph, int x, int y)
{
    QToolButton* button = MakeStripButton(stripPanel, GlyphIcon(glyph));
    button->move(x, y);
    return button;
}

void AnalysisPage::PlaceStripButtons(QPoint options, QPoint clip)
{
    optionsButton->move(options);
    clipboardExportButton->move(clip);
}

QGroupBox* AnalysisPage::AddGroup(int width, int height)
{
    auto* group = new QGroupBox(optionsPanel);
    // The width is the least the box takes: its title and the longest
    // choice of its drop-down get the room they need, in either language.
    group->setMinimumWidth(width);
    // The height is the least the box takes: a larger font gets its room.
    group->setMinimumHeight(height);
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(10, 4, 10, 8);
    // Before the closing stretch, so the boxes stack from the top.
    optionsLayout_->insertWidget(optionsLayout_->count() - 1, group);
    return group;
}

QComboBox* AnalysisPage::AddCombo(QGroupBox* group, const char* module, std::function<void(QComboBox*)> update)
{
    auto* combo = new QComboBox(group);
    // Refilled in the language of the moment: its width follows its items.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    group->layout()->addWidget(combo);
    // Tab reads the options before the picture beside them.
    setTabOrder(combo, pictureScroll);
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, combo, module, update = std::move(update)] { OptionChanged(module, [&] { update(combo); }); });
    return combo;
}

QListWidget* AnalysisPage::AddCheckList(QGroupBox* group, const char* module, std::function<void(QListWidget*)> update)
{
    auto* list = new QListWidget(group);
    // The list takes the box's width rather than widening the panel.
    list->setSizePolicy(QSizePolicy::Ignored, list->sizePolicy().verticalPolicy());
    group->layout()->addWidget(list);
    setTabOrder(list, pictureScroll);
    connect(list, &QListWidget::itemChanged, this,
            [this, list, module, update = std::move(update)] { OptionChanged(module, [&] { update(list); }); });
    return list;
}

void AnalysisPage::SetGroupTexts(QGroupBox* group, int captionId, int hintId)
{
    group->setTitle(language_.GetText(captionId));
    const QString hint = language_.GetText(hintId);
    group->setToolTip(hint);
    // The toolkit tells screen readers that the caption labels a drop-down
    // list in the box, not that it names a list of check boxes.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        child->setToolTip(hint);
        if (qobject_cast<QAbstractItemView*>(child))
            child->setAccessibleName(group->title());
    }
}

void AnalysisPage::SetStripHints(int optionsId, int clipId)
{
    SetHint(optionsButton, language_.GetText(optionsId));
    SetHint(clipboardExportButton, language_.GetText(clipId));
    pictureOutput->ViewDescription();
    pictureScroll->setAccessibleName(language_.GetText(pictureTextId_));
    pictureScroll->setAccessibleDescription(language_.GetText(35520));
}

void AnalysisPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    ViewDescription();
    FitOptions();
}

void AnalysisPage::Draw()
{
    if (!IsTabShown())
        return;
    picture_ = PictureSurface::Make(kDrawSize, kDrawSize);
    bool drawn = false;
    Messages::Handle(language_, drawModule_.constData(),
                     [&]
                     {
                         DrawOptions();
                         DrawPicture(picture_);
                         drawn = true;
                     });
    FitOptions();
    ShowPicture(drawn);
}

void AnalysisPage::FitOptions()
{
    // The panel is as wide as its widest box needs, so no title or
    // drop-down choice is cut in either language; the boxes fill it. The
    // boxes' wishes are read here rather than left to the layouts, which a
    // hidden panel never runs.
    int boxes = 0;
    for (QGroupBox* group : optionsPanel->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
    {
        group->updateGeometry();
        boxes = std::max({boxes, group->minimumWidth(), group->sizeHint().width(), group->minimumSizeHint().width()});
    }
    const QMargins margins = optionsLayout_->contentsMargins();
    optionsPanel->setMinimumWidth(std::max(panelWidth_, boxes + margins.left() + margins.right()));
    optionsLayout_->invalidate();
}

void AnalysisPage::DrawImage()
{
    if (!IsTabShown())
        return;
    picture_ = PictureSurface::Make(kDrawSize, kDrawSize);
    bool drawn = false;
    Messages::Handle(language_, drawModule_.constData(),
                     [&]
                     {
                         DrawPicture(picture_);
                         drawn = true;
                     });
    ShowPicture(drawn);
}

void AnalysisPage::ShowPicture(bool drawn)
{
    QImage shown = picture_;
    if (const qreal ratio = ScreenRatio(*pictureView, picture_.size()); drawn && ratio != 1)
    {
        // Drawn again rather than scaled, so that every line and letter is
        // made of the screen's own pixels. The drawing just succeeded at
        // 96 dpi; should the denser one fail all the same, the screen shows
        // the plain picture rather than an error a second time.
        const PictureSurface::Ratio dense(ratio);
        QImage picture = PictureSurface::Make(kDrawSize, kDrawSize);
        try
        {
            DrawPicture(picture);
            shown = picture;
        }
        catch (const SocioError&)
        {
        }
    }
    pictureView->setPixmap(QPixmap::fromImage(shown));
    pictureView->resize(picture_.size());
    PictureShown();
}

void AnalysisPage::OptionChanged(const char* module, const std::function<void()>& update)
{
    bool stored = false;
    Messages::Handle(language_, module,
                     [&]
                     {
                         AnalysisOptionsCommand::Run(test_, optionsTextId_, update, Pusher());
                         stored = true;
                     });
    if (stored)
        DrawImage();
}

void AnalysisPage::OptionsButtonClick()
{
    Messages::Handle(language_, optionsModule_.constData(),
                     [&]
                     {
                         optionsPanel->setHidden(!optionsPanel->isHidden());
                         FitOptions();
                         if (optionsButton->isCheckable())
                             optionsButton->setChecked(!optionsPanel->isHidden());
                     });
}

void AnalysisPage::ClipboardExportButtonClick()
{
    Messages::Handle(language_, clipModule_.constData(), [&] { QGuiApplication::clipboard()->setImage(picture_); });
}

std::optional<CsvOptionsDialog::Choice> AnalysisPage::AskCsv(bool offerCategories)
{
    return CsvOptionsDialog::Ask(this, language_, offerCategories, csvDialogs_);
}
