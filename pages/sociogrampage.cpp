#include "pages/sociogrampage.h"
#include "kit/messages.h"
#include "kit/scrollpanel.h"
#include "pages/commands/analysisoptionscommand.h"
#include "pages/commands/sociogrammovecommand.h"
#include "pages/commands/wholetestcommand.h"
#include "pages/pictureoutput.h"
#include "pages/views.h"

#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "pages/analysispage.h"
#include "picture/picturesurface.h"
#include "sociogram/connection.h"
#include "sociogram/sociogramanalysis.h"
#include "subjects/subjectrecord.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{
QGroupBox* GroupBox(QWidget* parent, int x, int y, int width, int height)
{
    auto* box = new QGroupBox(parent);
    box->setGeometry(x, y, width, height);
    return box;
}

QComboBox* DropDown(QGroupBox* box, int width)
{
    auto* combo = new QComboBox(box);
    combo->setGeometry(11, 18, width, 21);
    return combo;
}
} // namespace

SociogramImage::SociogramImage(SociogramPage& page, QWidget* parent)
    : QWidget(parent), page_(page), picture_(PictureSurface::Make(100, 100))
{
    // Hovering selects subjects, so every move counts, not only drags.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitPicture();
}

void SociogramImage::FitPicture()
{
    // In the 96-dpi pixels the sociogram and the mouse work in, whatever the
    // density of the picture.
    setFixedSize(picture_.deviceIndependentSize().toSize());
    update();
}

void SociogramImage::paintEvent(QPaintEvent* event)
{
    QPainter surface(this);
    const qreal ratio = picture_.devicePixelRatio();
    for (const QRect& rect : event->region())
        surface.drawImage(rect.topLeft(), picture_,
                          ratio == 1.0 ? QRectF(rect)
                                       : QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio));
}

void SociogramImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    page_.ImageMouseMove(p.x(), p.y());
}

void SociogramImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    page_.ImageMouseDown(event->button(), p.x(), p.y());
}

void SociogramImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    page_.ImageMouseUp(event->button(), p.x(), p.y());
}

void SociogramImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not a press: the second click of a double click must not start a drag.
    const QPoint p = event->position().toPoint();
    page_.ImageDoubleClick(event->button(), p.x(), p.y());
}

void SociogramImage::contextMenuEvent(QContextMenuEvent* event)
{
    page_.ImageContextMenu(event->globalPos(), event->pos().x(), event->pos().y());
}

void SociogramImage::leaveEvent(QEvent* event)
{
    page_.ImageMouseLeave();
    QWidget::leaveEvent(event);
}

SociogramPage::SociogramPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : PageWidget(parent), test_(test), language_(language), sociogram_(test.analyses.sociogram)
{
    CreateControls();
    ViewDescription();
}

void SociogramPage::CreateControls()
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    auto* strip = new QWidget(this);
    strip->setFixedWidth(62);
    // The strip buttons look like those of the other analysis pages.
    optionsButton = MakeStripButton(strip, AnalysisPage::GlyphIcon(AnalysisPage::Glyph::Options));
    optionsButton->move(2, 2);
    optionsButton->setCheckable(true);
    clipboardExportButton = MakeStripButton(strip, AnalysisPage::GlyphIcon(AnalysisPage::Glyph::Clipboard));
    clipboardExportButton->move(2, 57);
    pictureOutput =
        new PictureOutput(test_, language_, AnalysisPainting::Analysis::Sociogram, "TFormGraphSoc", strip, 112);

    optionsPanel = new QWidget(this);
    optionsPanel->setFixedWidth(232);
    optionsPanel->hide();

    typeGroup = GroupBox(optionsPanel, 8, 8, 217, 51);
    typeCombo = DropDown(typeGroup, 193);
    subjectSizeGroup = GroupBox(optionsPanel, 6, 65, 217, 49);
    subjectSizeCombo = DropDown(subjectSizeGroup, 191);

    questionGroup = GroupBox(optionsPanel, 6, 120, 216, 97);
    questionLabel = new QListWidget(questionGroup);
    questionLabel->setGeometry(11, 18, 193, 71);
    questionLabel->setUniformItemSizes(true);
    questionLabel->setSpacing(0);

    sizeGroup = GroupBox(optionsPanel, 6, 223, 216, 67);
    sizeXLabel = new QLabel(sizeGroup);
    sizeXLabel->setGeometry(16, 17, 60, 13);
    sizeXEdit = new QLineEdit(sizeGroup);
    sizeXEdit->setGeometry(16, 32, 49, 21);
    sizeXLabel->setBuddy(sizeXEdit);
    sizeYLabel = new QLabel(sizeGroup);
    sizeYLabel->setGeometry(87, 17, 60, 13);
    sizeYEdit = new QLineEdit(sizeGroup);
    sizeYEdit->setGeometry(87, 32, 49, 21);
    sizeYLabel->setBuddy(sizeYEdit);
    sizeButton = new QPushButton(sizeGroup);
    sizeButton->setGeometry(150, 29, 55, 25);

    elasticGroup = GroupBox(optionsPanel, 6, 296, 219, 49);
    elasticCombo = DropDown(elasticGroup, 191);

    arrangeGroup = GroupBox(optionsPanel, 6, 351, 219, 55);
    arrangeTiesButton = new QPushButton(arrangeGroup);
    arrangeTiesButton->setGeometry(11, 20, 95, 25);
    arrangeRingsButton = new QPushButton(arrangeGroup);
    arrangeRingsButton->setGeometry(112, 20, 95, 25);

    lookGroup = GroupBox(optionsPanel, 6, 412, 219, 91);
    namesAboveCombo = new QCheckBox(lookGroup);
    namesAboveCombo->setGeometry(11, 18, 200, 21);
    plainCirclesCombo = new QCheckBox(lookGroup);
    plainCirclesCombo->setGeometry(11, 41, 200, 21);
    topmostPickCombo = new QCheckBox(lookGroup);
    topmostPickCombo->setGeometry(11, 64, 200, 21);

    pinMenu = new QMenu(this);
    pinAction = pinMenu->addAction(QString());
    pinMenu->addSeparator();
    arrangeTiesAction = pinMenu->addAction(QString());
    arrangeRingsAction = pinMenu->addAction(QString());

    pictureScroll = new QScrollArea(this);
    pictureScroll->setFrameShape(QFrame::NoFrame);
    pictureScroll->setWidgetResizable(false);
    pictureView = new SociogramImage(*this);
    pictureScroll->setWidget(pictureView);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(new ScrollPanel(optionsPanel, this));
    layout->addWidget(pictureScroll, 1);

    connect(optionsButton, &QToolButton::clicked, this, [this] { OptionsButtonClick(); });
    connect(clipboardExportButton, &QToolButton::clicked, this, [this] { ClipboardExportButtonClick(); });
    // activated: the user's choices only, not the refills of Draw.
    connect(typeCombo, &QComboBox::activated, this, [this] { TypeComboChange(); });
    connect(subjectSizeCombo, &QComboBox::activated, this, [this] { SubjectSizeComboChange(); });
    connect(elasticCombo, &QComboBox::activated, this, [this] { ElasticComboChange(); });
    connect(questionLabel, &QListWidget::itemChanged, this, [this] { QuestionLabelClickCheck(); });
    connect(sizeButton, &QPushButton::clicked, this, [this] { SizeButtonClick(); });
    connect(arrangeTiesButton, &QPushButton::clicked, this,
            [this] { ArrangeButtonClick(SociogramArrangement::Kind::Ties); });
    connect(arrangeRingsButton, &QPushButton::clicked, this,
            [this] { ArrangeButtonClick(SociogramArrangement::Kind::Rings); });
    for (QCheckBox* box : {namesAboveCombo, plainCirclesCombo, topmostPickCombo})
        connect(box, &QCheckBox::clicked, this, [this] { LookComboClick(); });
    connect(arrangeTiesAction, &QAction::triggered, this,
            [this] { ArrangeButtonClick(SociogramArrangement::Kind::Ties); });
    connect(arrangeRingsAction, &QAction::triggered, this,
            [this] { ArrangeButtonClick(SociogramArrangement::Kind::Rings); });
    connect(pinAction, &QAction::triggered, this,
            [this]
            {
                Messages::Handle(language_, "TFormGraphSoc::PinAcClick()",
                                 [&]
                                 {
                                     // By identifier: the list may have changed while the menu was open.
                                     const std::vector<SubjectRecord>& list = test_.subjects.List().Get();
                                     if (menuSubjectId_ >= 1 && menuSubjectId_ <= qint32(list.size()))
                                         TogglePin(list[std::size_t(menuSubjectId_ - 1)]);
                                 });
            });
}

void SociogramPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    Messages::Handle(language_, "TFormGraphSoc::FormShow()", [&] { ViewDescription(); });
}

void SociogramPage::ViewDescription()
{
    Messages::Handle(language_, "TFormGraphSoc::ViewDesc()",
                     [&]
                     {
                         const InterfaceLanguage& l = language_;
                         SetHint(optionsButton, l.GetText(23000));
                         SetHint(clipboardExportButton, l.GetText(23010));
                         pictureOutput->ViewDescription();
                         pictureScroll->setAccessibleName(l.GetText(23001));
                         pictureScroll->setAccessibleDescription(l.GetText(35520));
                         typeGroup->setTitle(l.GetText(24100));
                         typeGroup->setToolTip(l.GetText(24110));
                         subjectSizeGroup->setTitle(l.GetText(24200));
                         subjectSizeGroup->setToolTip(l.GetText(24210));
                         questionGroup->setTitle(l.GetText(24300));
                         questionGroup->setToolTip(l.GetText(24310));
                         questionLabel->setAccessibleName(questionGroup->title());
                         sizeGroup->setTitle(l.GetText(24400));
                         sizeGroup->setToolTip(l.GetText(24410));
                         sizeXLabel->setText(l.GetText(24420));
                         sizeXLabel->setToolTip(l.GetText(24430));
                         sizeXEdit->setToolTip(l.GetText(24430));
                         sizeYLabel->setText(l.GetText(24440));
                         sizeYLabel->setToolTip(l.GetText(24450));
                         sizeYEdit->setToolTip(l.GetText(24450));
                         sizeButton->setText(l.GetText(24460));
                         sizeButton->setToolTip(l.GetText(24470));
                         elasticGroup->setTitle(l.GetText(24500));
                         elasticGroup->setToolTip(l.GetText(24510));
                         arrangeGroup->setTitle(l.GetText(29000));
                         arrangeGroup->setToolTip(l.GetText(29010));
                         arrangeTiesButton->setText(l.GetText(29020));
                         arrangeTiesButton->setToolTip(l.GetText(29030));
                         arrangeRingsButton->setText(l.GetText(29040));
                         arrangeRingsButton->setToolTip(l.GetText(29050));
                         arrangeTiesAction->setText(l.GetText(29080));
                         arrangeRingsAction->setText(l.GetText(29090));
                         lookGroup->setTitle(l.GetText(29200));
                         lookGroup->setToolTip(l.GetText(29210));
                         namesAboveCombo->setText(l.GetText(29220));
                         plainCirclesCombo->setText(l.GetText(29230));
                         topmostPickCombo->setText(l.GetText(29240));
                     });
}

void SociogramPage::Draw()
{
    if (!IsTabShown())
        return;
    Messages::Handle(language_, "TFormGraphSoc::Draw()",
                     [&]
                     {
                         Views::DrawOption(sociogram_.type, typeCombo);
                         Views::DrawOption(sociogram_.subjectsSize, subjectSizeCombo);
                         Views::DrawListSociogram(test_.questions.List(), questionLabel, sociogram_.type.IsPositive());
                         Views::DrawSize(sociogram_.size, sizeXEdit, sizeYEdit);
                         Views::DrawOption(sociogram_.elastic, elasticCombo);
                         namesAboveCombo->setChecked(sociogram_.look.namesAbove);
                         plainCirclesCombo->setChecked(sociogram_.look.plainCircles);
                         topmostPickCombo->setChecked(sociogram_.look.topmostPick);
                         DrawPicture();
                     });
}

void SociogramPage::DrawPicture()
{
    current_ = false;
    liftedOut_ = false;
    overlay_.Forget();
    QImage& picture = pictureView->Picture();
    picture = PictureSurface::Make(1000, 1000);
    sociogram_.pins = test_.Pins();
    if (sociogram_.focus > qint32(test_.subjects.List().Get().size()))
        sociogram_.focus = 0;
    try
    {
        // As dense as the screen's pixels, within the budget that keeps the
        // hover and the drag of a large sociogram fast.
        const PictureSurface::Ratio dense(AnalysisPage::ScreenRatio(*pictureView, sociogram_.PictureSize()));
        sociogram_.Draw(test_.subjects.List(), picture);
    }
    catch (...)
    {
        pictureView->FitPicture(); // white, at the size the sociogram gave it
        throw;
    }
    drawnData_ = test_.subjects.List().Get().data();
    drawnCount_ = test_.subjects.List().Get().size();
    current_ = true;
    // The full drawing keeps the selection but leaves it out of the picture;
    // show it where it is rather than have it missing until the mouse leaves it.
    DrawSelection();
    pictureView->FitPicture();
}

void SociogramPage::OptionsButtonClick()
{
    Messages::Handle(language_, "TFormGraphSoc::OptSbClick()",
                     [&]
                     {
                         optionsPanel->setVisible(!optionsPanel->isVisible());
                         optionsButton->setChecked(optionsPanel->isVisible());
                     });
}

void SociogramPage::ClipboardExportButtonClick()
{
    Messages::Handle(language_, "TFormGraphSoc::ClipExpSbClick()",
                     [&]
                     {
                         // The clipboard takes the picture at 96 dpi, whatever the screen's
                         // density, and without the pin marks and the focus, which help
                         // reading and arranging the picture but are not part of it.
                         const bool asShown = pictureView->Picture().devicePixelRatio() == 1.0 &&
                                              ((sociogram_.pins.IsEmpty() && sociogram_.focus == 0) || !IsCurrent());
                         QGuiApplication::clipboard()->setImage(asShown ? pictureView->Picture() : PlainPicture());
                     });
}

QImage SociogramPage::PlainPicture()
{
    return SocioError::Guard("TFormGraphSoc::PlainPicture()",
                             [&]
                             {
                                 const SociogramPins pins = sociogram_.pins;
                                 const qint32 focus = std::exchange(sociogram_.focus, 0);
                                 sociogram_.pins = SociogramPins();
                                 // The screen's picture again, which the sociogram draws into from now on.
                                 const auto restore = [&]
                                 {
                                     sociogram_.pins = pins;
                                     sociogram_.focus = focus;
                                     DrawPicture();
                                 };
                                 QImage plain = PictureSurface::Make(1000, 1000);
                                 try
                                 {
                                     {
                                         const PictureSurface::Ratio one(1.0);
                                         sociogram_.Draw(test_.subjects.List(), plain);
                                     }
                                     // The subject under the mouse as the screen shows it.
                                     SociogramOverlay selection;
                                     selection.Draw(plain, sociogram_);
                                 }
                                 catch (...)
                                 {
                                     restore();
                                     throw;
                                 }
                                 restore();
                                 return plain;
                             });
}

void SociogramPage::TypeComboChange()
{
    Messages::Handle(language_, "TFormGraphSoc::OptTypeCbChange()",
                     [&]
                     {
                         ChangeOptions([&] { Views::UpdateOption(sociogram_.type, typeCombo); });
                         Views::DrawListSociogram(test_.questions.List(), questionLabel, sociogram_.type.IsPositive());
                         Draw();
                     });
}

void SociogramPage::SubjectSizeComboChange()
{
    Messages::Handle(language_, "TFormGraphSoc::OptSubjDimCbChange()",
                     [&]
                     {
                         ChangeOptions([&] { Views::UpdateOption(sociogram_.subjectsSize, subjectSizeCombo); });
                         Draw();
                     });
}

void SociogramPage::QuestionLabelClickCheck()
{
    Messages::Handle(
        language_, "TFormGraphSoc::OptQuesLbClickCheck()",
        [&]
        {
            ChangeOptions(
                [&] { Views::SociogramSelected(test_.questions.List(), questionLabel, sociogram_.type.IsPositive()); });
            // Only the picture: refilling the list from within its own check
            // signal would delete the item being changed, and it already
            // shows the marks just stored.
            if (IsTabShown())
                DrawPicture();
        });
}

void SociogramPage::SizeButtonClick()
{
    Messages::Handle(language_, "TFormGraphSoc::OptDimBtClick()",
                     [&]
                     {
                         ChangeOptions([&] { Views::UpdateSize(sociogram_.size, sizeXEdit, sizeYEdit); });
                         Draw();
                     });
}

void SociogramPage::ElasticComboChange()
{
    Messages::Handle(language_, "TFormGraphSoc::OptElasCbChange()",
                     [&] { ChangeOptions([&] { Views::UpdateOption(sociogram_.elastic, elasticCombo); }); });
}

void SociogramPage::LookComboClick()
{
    Messages::Handle(language_, "TFormGraphSoc::OptLookCbClick()",
                     [&]
                     {
                         SociogramLook look;
                         look.namesAbove = namesAboveCombo->isChecked();
                         look.plainCircles = plainCirclesCombo->isChecked();
                         look.topmostPick = topmostPickCombo->isChecked();
                         ChangeOptions([&] { test_.SetLook(look, true); });
                         DrawPicture();
                     });
}

void SociogramPage::ChangeOptions(const std::function<void()>& update)
{
    AnalysisOptionsCommand::Run(test_, 26420, update, Pusher());
}

void SociogramPage::ImageMouseMove(int x, int y)
{
    Messages::Handle(language_, "TFormGraphSoc::ImageMouseMove()", [&] { MouseMove(x, y); });
}

void SociogramPage::ImageMouseDown(Qt::MouseButton button, int x, int y)
{
    Messages::Handle(language_, "TFormGraphSoc::ImageMouseDown()",
                     [&]
                     {
                         if (button == Qt::LeftButton)
                             MouseLeftDown(x, y);
                     });
}

void SociogramPage::ImageMouseUp(Qt::MouseButton button, int x, int y)
{
    Messages::Handle(language_, "TFormGraphSoc::ImageMouseUp()",
                     [&]
                     {
                         if (button == Qt::LeftButton)
                             MouseLeftUp(x, y);
                     });
}

void SociogramPage::ImageMouseLeave()
{
    // A mouse that left the picture hovers over no subject: the highlight
    // goes, so that neither the copy to the clipboard nor a later drawing
    // carries it.
    Messages::Handle(language_, "TFormGraphSoc::ImageMouseLeave()",
                     [&]
                     {
                         SociogramSelection& selection = sociogram_.Selection();
                         if (!IsCurrent() || selection.IsMoving() || !selection.ThereIs())
                             return;
                         const QRegion before = overlay_.Area();
                         RestoreBackground();
                         selection.Clear();
                         pictureView->update(before);
                     });
}

void SociogramPage::ImageDoubleClick(Qt::MouseButton button, int x, int y)
{
    Messages::Handle(language_, "TFormGraphSoc::ImageDoubleClick()",
                     [&]
                     {
                         if (button != Qt::LeftButton || !IsCurrent())
                             return;
                         if (SubjectRecord* subject = SubjectAt(x, y))
                             TogglePin(*subject);
                     });
}

void SociogramPage::ImageContextMenu(const QPoint& globalPosition, int x, int y)
{
    Messages::Handle(language_, "TFormGraphSoc::ImageContextMenu()",
                     [&]
                     {
                         const SubjectRecord* subject = IsCurrent() ? SubjectAt(x, y) : nullptr;
                         menuSubjectId_ = subject ? subject->id.GetValue() : 0;
                         const bool pinned =
                             subject && sociogram_.pins.Is(sociogram_.type.IsPositive(), menuSubjectId_);
                         pinAction->setVisible(subject != nullptr);
                         pinAction->setText(language_.GetText(pinned ? 29070 : 29060));
                         pinMenu->popup(globalPosition);
                     });
}

void SociogramPage::ArrangeButtonClick(SociogramArrangement::Kind kind)
{
    Messages::Handle(language_, "TFormGraphSoc::OptArrangeBtClick()",
                     [&]
                     {
                         sociogram_.Selection().MoveStop();
                         SociogramRings::Ring rings;
                         const std::vector<QPoint> positions = SociogramArrangement::Arrange(
                             sociogram_, test_.subjects.List(), kind, test_.Pins(), &rings);
                         ApplyPositions(sociogram_.type.IsPositive(), positions, rings);
                     });
}

void SociogramPage::ApplyPositions(bool acceptance, const std::vector<QPoint>& positions,
                                   const SociogramRings::Ring& rings)
{
    SocioError::Guard("TFormGraphSoc::ApplyPositions()",
                      [&]
                      {
                          // One step for the whole arrangement, holding only the boxes it moved.
                          const std::vector<SubjectRecord>& list = test_.subjects.List().Get();
                          if (positions.size() != list.size())
                              throw SocioError(50020, {"TFormGraphSoc::ApplyPositions()"});
                          std::vector<SociogramMoveCommand::Move> moves;
                          for (std::size_t i = 0; i < list.size(); ++i)
                          {
                              const SociogramPosition& origin =
                                  acceptance ? list[i].box.acceptance : list[i].box.rejection;
                              if (origin.Get() != positions[i])
                                  moves.push_back({qint32(i), origin.Get(), positions[i]});
                          }
                          // The rings come and go with the arrangement that drew them.
                          const SociogramRings::Ring before = sociogram_.rings.Of(acceptance);
                          if (!moves.empty() || before != rings)
                              Push(new SociogramMoveCommand(test_, acceptance, std::move(moves), true,
                                                            SociogramMoveCommand::Rings{before, rings}));
                          DrawPicture();
                      });
}

void SociogramPage::TogglePin(const SubjectRecord& subject)
{
    SocioError::Guard("TFormGraphSoc::TogglePin()",
                      [&]
                      {
                          SociogramPins pins = test_.Pins();
                          const bool acceptance = sociogram_.type.IsPositive();
                          const qint32 id = subject.id.GetValue();
                          pins.Set(acceptance, id, !pins.Is(acceptance, id));
                          WholeTestCommand::Run(
                              test_, 26460, [&] { test_.SetPins(pins, true); }, Pusher());
                          DrawPicture();
                      });
}

bool SociogramPage::IsCurrent() const
{
    // The sociogram's lists refer to the subject records they were built
    // from; after the subject list was resized they must wait for the next
    // full drawing.
    const std::vector<SubjectRecord>& list = test_.subjects.List().Get();
    return current_ && list.data() == drawnData_ && list.size() == drawnCount_ &&
           pictureView->Picture().size() == sociogram_.Bitmap().size();
}

void SociogramPage::MouseMove(int x, int y)
{
    SocioError::Guard("DGraphSoc::MouseMove()",
                      [&]
                      {
                          if (!IsCurrent())
                              return;
                          SociogramSelection& selection = sociogram_.Selection();
                          if (selection.IsMoving())
                          {
                              if (!liftedOut_ && selection.ThereIs())
                              {
                                  liftedOut_ = true;
                                  RedrawBackground();
                              }
                              const QRegion before = overlay_.Area();
                              if (selection.ThereIs())
                              {
                                  const QPoint p =
                                      sociogram_.subjectsSize.Drawable(QPoint(x - selection.Dx(), y - selection.Dy()),
                                                                       0, 0, sociogram_.Right(), sociogram_.Bottom());
                                  sociogram_.SubjectOrigin(selection.Get()).Set(true, p.x(), p.y());
                              }
                              RestoreBackground();
                              DrawSelection();
                              pictureView->update(before | overlay_.Area());
                              if (selection.ThereIs())
                              {
                                  // Dragged out of sight, the view follows the box.
                                  const QPoint p = sociogram_.SubjectOriginGet(selection.Get());
                                  const int h = sociogram_.subjectsSize.Get() / 2;
                                  pictureScroll->ensureVisible(p.x(), p.y(), h, h);
                              }
                              return;
                          }

                          if (selection.ThereIs() && IsMouseOn(x, y, selection.Get()))
                              return;
                          const QRegion before = overlay_.Area();
                          SubjectRecord* subject = SubjectAt(x, y);
                          if (!subject && !selection.ThereIs())
                              return;
                          RestoreBackground();
                          if (subject)
                              selection.New(*subject);
                          else
                              selection.Clear();
                          DrawSelection();
                          pictureView->update(before | overlay_.Area());
                      });
}

void SociogramPage::MouseLeftDown(int x, int y)
{
    SocioError::Guard("DGraphSoc::MouseLeftDown()",
                      [&]
                      {
                          SociogramSelection& selection = sociogram_.Selection();
                          if (!IsCurrent())
                              return;
                          if (!selection.ThereIs() || !IsMouseOn(x, y, selection.Get()))
                          {
                              SetFocus(0);
                              return;
                          }
                          const QPoint p = sociogram_.SubjectOriginGet(selection.Get());
                          selection.MoveStart(x - p.x(), y - p.y());
                          dragSubject_ = qint32(&selection.Get() - test_.subjects.List().Get().data());
                          dragFrom_ = p;
                      });
}

void SociogramPage::MouseLeftUp(int, int)
{
    // Ends any drag, also one whose subject was lost from the selection:
    // a drag left running would keep hovering from ever selecting again.
    SocioError::Guard(
        "DGraphSoc::MouseLeftUp()",
        [&]
        {
            sociogram_.Selection().MoveStop();
            const qint32 subject = std::exchange(dragSubject_, -1);
            if (!IsCurrent())
                return;
            // The background takes the dragged subject back at its new place.
            if (std::exchange(liftedOut_, false))
                RedrawBackground();
            if (subject < 0)
                return;
            const SubjectRecord& dragged = test_.subjects.List().GetSelected(subject);
            const QPoint to = sociogram_.SubjectOriginGet(dragged);
            if (to == dragFrom_)
                SetFocus(dragged.id.GetValue());
            else
                Push(new SociogramMoveCommand(test_, sociogram_.type.IsPositive(), {{subject, dragFrom_, to}}));
        });
}

void SociogramPage::SetFocus(qint32 id)
{
    if (sociogram_.focus == id)
        return;
    sociogram_.focus = id;
    RedrawBackground();
}

bool SociogramPage::IsMouseOn(int x, int y, const SubjectRecord& subject) const
{
    return SocioError::Guard("DSubjElemSoci::IsMouseOn()",
                             [&]
                             {
                                 const int h = sociogram_.subjectsSize.Get() / 2;
                                 const QPoint p = sociogram_.SubjectOriginGet(subject);
                                 const qint64 dx = x - p.x();
                                 const qint64 dy = y - p.y();
                                 if (subject.sex.IsFemale())
                                     return qint64(std::sqrt(double(dx * dx + dy * dy))) <= h;
                                 return std::abs(dx) <= h && std::abs(dy) <= h;
                             });
}

SubjectRecord* SociogramPage::SubjectAt(int x, int y)
{
    // The sociogram lists every subject in the order of the subject list and
    // draws them in that order, the last on top.
    std::vector<SubjectRecord>& list = test_.subjects.List().Get();
    if (sociogram_.look.topmostPick)
    {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (IsMouseOn(x, y, *it))
                return &*it;
        return nullptr;
    }
    for (SubjectRecord& subject : list)
        if (IsMouseOn(x, y, subject))
            return &subject;
    return nullptr;
}

void SociogramPage::DrawSelection()
{
    overlay_.Draw(pictureView->Picture(), sociogram_);
}

void SociogramPage::RestoreBackground()
{
    overlay_.Restore(pictureView->Picture(), sociogram_.Bitmap());
}

void SociogramPage::RedrawBackground()
{
    sociogram_.Draw();
    overlay_.Forget();
    DrawSelection();
    pictureView->update();
}
