#include "sociogram/sociogramanalysis.h"

#include "answers/choicematrix.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "picture/analysisdata.h"
#include "picture/palette.h"
#include "picture/picturesurface.h"
#include "picture/subjectboxlook.h"
#include "sociogram/connection.h"
#include "sociogram/linebatch.h"
#include "sociogram/sociogramlines.h"
#include "subjects/subjectlist.h"
#include "subjects/subjectrecord.h"
#include "subjects/testsubjects.h"

#include <QLine>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QStringList>

namespace
{
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Every line of the sociogram leaves out its last point.
QPen Pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::FlatCap, Qt::MiterJoin);
}

// A rectangle given as (left, top, right, bottom), right and bottom excluded.
QRect Area(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

constexpr std::size_t kIds = 101; // subject identifiers are 1..100

bool IsIndexed(qint32 a, qint32 b)
{
    return a >= 1 && a <= 100 && b >= 1 && b <= 100;
}

std::size_t PairSlot(qint32 a, qint32 b)
{
    return static_cast<std::size_t>(std::min(a, b)) * kIds + static_cast<std::size_t>(std::max(a, b));
}

// Single-line text centred in a rectangle and clipped to it.
void CentredText(QPainter& surface, const QRect& rect, const QString& text)
{
    surface.save();
    surface.setClipRect(rect);
    surface.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    surface.restore();
}
} // namespace

void SociogramAnalysis::Init(AnalysisData& owner)
{
    owner_ = &owner;
}

void SociogramAnalysis::GetConnections(bool acceptance)
{
    SocioError::Guard("DGraph::GetConnections()",
                      [&]
                      {
                          connections_.clear();
                          // While the list is rebuilt in one go, the connection of a pair is
                          // found through a table rather than by walking the list: a pair has
                          // at most one connection, so it is the walk's only match anyway.
                          pairIndex_.assign(kIds * kIds, 0);
                          struct Indexing
                          {
                              std::vector<qint32>& index;
                              ~Indexing() { index.clear(); }
                          } indexing{pairIndex_};
                          // The module names are those the matrix's scan has always reported.
                          SocioError::Guard(acceptance ? "DDesi::GetConnAcc()" : "DDesi::GetConnRej()",
                                            [&]
                                            {
                                                owner_->Choices().SociogramChoices(
                                                    acceptance, [this](qint32 chooser, qint32 chosen, qint32 rank)
                                                    { SetConnection(chooser, chosen, rank); });
                                            });
                      });
}

void SociogramAnalysis::SetConnection(qint32 chooser, qint32 chosen, qint32 rank)
{
    SocioError::Guard("DGraph::SetConnection()",
                      [&]
                      {
                          Connection fresh;
                          for (const ListedSubject& entry : owner_->ListedSubjects())
                          {
                              const qint32 id = entry.Record().id.GetValue();
                              if (id == chooser)
                                  fresh.SetChooser(entry.RecordPointer());
                              else if (id == chosen)
                                  fresh.SetChosen(entry.RecordPointer());
                              if (fresh.Chooser() && fresh.Chosen())
                                  break;
                          }
                          if (!fresh.Chooser() || !fresh.Chosen())
                              throw SocioError(50020, {"DGraph::SetConnection()"});

                          if (!pairIndex_.empty() && IsIndexed(chooser, chosen))
                          {
                              qint32& slot = pairIndex_[PairSlot(chooser, chosen)];
                              if (slot > 0 && connections_[static_cast<std::size_t>(slot - 1)].CheckMutual(fresh, rank))
                                  return;
                              fresh.Choice().forward.SetFromAnswer(rank);
                              connections_.push_back(fresh);
                              slot = static_cast<qint32>(connections_.size());
                              return;
                          }
                          for (Connection& connection : connections_)
                              if (connection.CheckMutual(fresh, rank))
                                  return;
                          fresh.Choice().forward.SetFromAnswer(rank);
                          connections_.push_back(fresh);
                      });
}

Connection::Look SociogramAnalysis::ConnectionLook() const
{
    return {type.IsPositive(), elastic.IsComplete(), subjectsSize.Get(), subjectsSize.ArrowLength()};
}

void SociogramAnalysis::SetSize()
{
    SocioError::Guard("DGraphSoc::SetSize()",
                      [&]
                      {
                          right_ = size.Width() + 1;
                          bottom_ = size.Height() + 1;
                          th_ = PictureSurface::LineHeight(PictureSurface::Font(9));
                          // The picture takes the bitmap's size with its content (BitmapToImage);
                          // an unchanged size and density keep the bitmap, which the redraw
                          // clears anyway.
                          const QSize wanted = PictureSize();
                          if (bitmap_.deviceIndependentSize().toSize() != wanted ||
                              bitmap_.devicePixelRatio() != ratio_)
                              bitmap_ = MakeBitmap();
                      });
}

void SociogramAnalysis::Draw(SubjectList& subjects, QImage& picture)
{
    SocioError::Guard("DGraphSoc::Draw(,)",
                      [&]
                      {
                          picture_ = &picture;
                          // The redraws that follow keep the density the picture was drawn at.
                          ratio_ = PictureSurface::CurrentRatio();
                          try
                          {
                              Prepare(subjects, true);
                              Draw();
                          }
                          catch (...)
                          {
                              // Never show a half-drawn sociogram.
                              if (bitmap_.isNull())
                                  picture.fill(kWhite);
                              else
                              {
                                  bitmap_.fill(kWhite);
                                  BitmapToImage();
                              }
                              throw;
                          }
                      });
}

void SociogramAnalysis::Prepare(SubjectList& subjects, bool boxes)
{
    SetSize();
    owner_->Choices().Verify();
    SociogramPrepare(subjects);
    selection_.Refind(subjects.Get());
    drawnList_ = &subjects.Get();
    drawnData_ = subjects.Get().data();
    drawnCount_ = subjects.Get().size();
    for (ListedSubject& entry : owner_->ListedSubjects())
    {
        SubjectOriginVersion(entry.Record());
        if (boxes)
            PrepareSubject(entry.Record());
    }
}

QSize SociogramAnalysis::PrepareVector(SubjectList& subjects)
{
    return SocioError::Guard("DGraphSoc::PrepareVector()",
                             [&]
                             {
                                 Prepare(subjects, false);
                                 return PictureSize();
                             });
}

QSize SociogramAnalysis::PictureSize() const
{
    // From the options alone, so that a page can tell the size before drawing.
    return QSize(size.Width() + 2, size.Height() + 6 + 5 * PictureSurface::LineHeight(PictureSurface::Font(9)));
}

QImage SociogramAnalysis::MakeBitmap() const
{
    const PictureSurface::Ratio density(ratio_);
    const QSize logical = PictureSize();
    return PictureSurface::Make(logical.width(), logical.height());
}

void SociogramAnalysis::PaintVector(QPainter& surface)
{
    SocioError::Guard("DGraphSoc::PaintVector()", [&] { Paint(surface, true); });
}

void SociogramAnalysis::Draw(QImage& picture)
{
    SocioError::Guard("DGraphSoc::Draw(,)", [&] { Draw(owner_->Subject().List(), picture); });
}

bool SociogramAnalysis::IsStale() const
{
    // The lists hold references into the subject records; once that list was
    // resized they must not be walked until the next full drawing.
    return !drawnList_ || drawnList_->data() != drawnData_ || drawnList_->size() != drawnCount_;
}

void SociogramAnalysis::Draw()
{
    SocioError::Guard("DGraphSoc::Draw()",
                      [&]
                      {
                          if (bitmap_.isNull())
                              SetSize();
                          if (IsStale())
                          {
                              owner_->ListedSubjects().clear();
                              connections_.clear();
                              selection_.Clear();
                          }
                          // While the picture shares the bitmap, a fresh white one is cheaper
                          // than copying the old one only to overwrite it.
                          if (bitmap_.isDetached())
                              bitmap_.fill(kWhite);
                          else
                              bitmap_ = MakeBitmap();
                          QPainter surface(&bitmap_);
                          Paint(surface, false);
                          surface.end();
                          BitmapToImage();
                      });
}

void SociogramAnalysis::Paint(QPainter& surface, bool vector)
{
    surface.setRenderHint(QPainter::Antialiasing, false);
    surface.setPen(Pen(kBlack, 1));
    surface.setBrush(kWhite);
    surface.setFont(PictureSurface::Font(8));

    const int frameBottom = bottom_ + 5 * th_ + 4;
    const QLine frame[4] = {QLine(0, 0, right_, 0), QLine(right_, 0, right_, frameBottom),
                            QLine(right_, frameBottom, 0, frameBottom), QLine(0, frameBottom, 0, 0)};
    SociogramLines::Draw(surface, frame, 4);

    // On the screen a dragged subject is left out: the overlay draws it
    // wherever it goes. A hovered one stays, so that a hover change needs no
    // new background. Printed and saved pictures show every subject, and no
    // subject in focus.
    const bool liftOut = !vector && selection_.ThereIs() && selection_.IsMoving();
    const bool dimming = !vector && focus != 0;
    if (!vector)
        for (ListedSubject& entry : owner_->ListedSubjects())
            SubjectOriginVersion(entry.Record());
    auto boxes = [&]
    {
        for (ListedSubject& entry : owner_->ListedSubjects())
        {
            if (liftOut && selection_.Is(entry.Record()))
                continue;
            if (vector)
                PaintSubject(surface, entry.Record());
            else
                DrawSubject(surface, entry.Record());
        }
    };
    // A vector surface takes the lines in a few batches, one for each pen. A
    // picture of pixels (a PNG) is drawn line by line as on the screen, so
    // that the two stay the same pixel for pixel.
    const QPaintEngine* engine = surface.paintEngine();
    const bool batched = vector && engine && engine->type() != QPaintEngine::Raster;
    LineBatch batch;
    auto lines = [&](bool dimmed)
    {
        for (const Connection& connection : connections_)
        {
            if ((liftOut && (selection_.Is(*connection.Chooser()) || selection_.Is(*connection.Chosen()))) ||
                (dimming && IsDimmed(connection)) != dimmed)
                continue;
            if (batched)
                connection.Gather(surface, ConnectionLook(), batch);
            else
                connection.Draw(surface, ConnectionLook(), true, dimmed);
        }
        batch.Flush(surface);
    };
    rings.Paint(surface, type.IsPositive());
    if (!look.namesAbove)
        boxes();
    // The ties of the subject in focus come over the dimmed rest.
    if (dimming)
        lines(true);
    lines(false);
    if (look.namesAbove)
        boxes();
    DrawLegend(surface);
}

bool SociogramAnalysis::IsDimmed(const Connection& connection) const
{
    return focus != 0 && connection.Chooser()->id.GetValue() != focus && connection.Chosen()->id.GetValue() != focus;
}

void SociogramAnalysis::DrawLegend(QPainter& surface) const
{
    const int b = bottom_;
    surface.setPen(Pen(kBlack, 1));
    surface.setBrush(kWhite);
    surface.setFont(PictureSurface::Font(9));
    SociogramLines::Draw(surface, QPoint(0, b), QPoint(right_, b));

    const InterfaceLanguage& language = InterfaceLanguage::Active();
    const QString text = QStringList{language.GetText(23100), language.GetText(23110), language.GetText(23120),
                                     language.GetText(23130), language.GetText(23140)}
                             .join(QLatin1Char('\n'));
    surface.drawText(Area(100, b + 2, right_, b + 5 * th_ + 5), Qt::AlignLeft | Qt::AlignTop, text);

    for (int shift : {0, 14, 28})
    {
        const QLine arrow[3] = {QLine(10, b + 10 + shift, 20, b + 5 + shift),
                                QLine(20, b + 5 + shift, 20, b + 15 + shift),
                                QLine(20, b + 15 + shift, 10, b + 10 + shift)};
        SociogramLines::Draw(surface, arrow, 3);
    }
    // The first-choice sample is one pixel wider than its 2-pixel pen, so
    // that it reads as thicker at legend size.
    surface.setPen(Pen(kBlack, 3));
    SociogramLines::Draw(surface, QPoint(21, b + 10), QPoint(80, b + 10));
    surface.setPen(Pen(kBlack, 1));
    SociogramLines::Draw(surface, QPoint(20, b + 24), QPoint(80, b + 24));
    surface.setPen(Pen(kBlack, 1, Qt::DotLine));
    SociogramLines::Draw(surface, QPoint(20, b + 38), QPoint(80, b + 38));
    const Palette& palette = Palette::Active();
    surface.setPen(Pen(palette.acceptanceLine, 3));
    SociogramLines::Draw(surface, QPoint(11, b + 52), QPoint(80, b + 52));
    surface.setPen(Pen(palette.rejectionLine, 3, palette.RejectionStyle(Qt::SolidLine)));
    SociogramLines::Draw(surface, QPoint(11, b + 66), QPoint(80, b + 66));
}

void SociogramAnalysis::BitmapToImage()
{
    SocioError::Guard("DGraphSoc::BmpToImg()",
                      [&]
                      {
                          // Shared until one of the two is painted on.
                          if (picture_)
                              *picture_ = bitmap_;
                      });
}

QPoint SociogramAnalysis::SubjectOriginGet(const SubjectRecord& subject) const
{
    return SocioError::Guard(
        "DGraphSoc::SubjOrigGet()",
        [&] { return type.IsPositive() ? subject.box.acceptance.Get() : subject.box.rejection.Get(); });
}

SociogramPosition& SociogramAnalysis::SubjectOrigin(SubjectRecord& subject) const
{
    return type.IsPositive() ? subject.box.acceptance : subject.box.rejection;
}

bool SociogramAnalysis::GridPosition(qint32 k, int right, int bottom, int s, QPoint& position)
{
    const int cols = right / (2 * s);
    const int rows = bottom / (2 * s);
    if (k < 1 || k > cols * rows)
        return false;
    const int row = (k - 1) / cols;
    const int column = (k - 1) % cols;
    position = QPoint(2 * s * column + s, 2 * s * row + s);
    return true;
}

void SociogramAnalysis::SubjectOriginVersion(SubjectRecord& subject)
{
    SocioError::Guard("DGraphSoc::SubjOrigVer()",
                      [&]
                      {
                          const int m = subjectsSize.Margin();
                          const QPoint p = SubjectOriginGet(subject);
                          if (m < p.x() && p.x() < right_ - m && m < p.y() && p.y() < bottom_ - m)
                              return;
                          // Placement by the program, not a change by the user.
                          QPoint cell;
                          if (GridPosition(subject.id.GetValue(), right_, bottom_, subjectsSize.Get(), cell))
                          {
                              SubjectOrigin(subject).Set(false, cell.x(), cell.y());
                              return;
                          }
                          // Strictly inside the margins, so the next check keeps the place
                          // instead of drawing a new one every time.
                          auto rnd = [](int n) { return int(QRandomGenerator::global()->bounded(qMax(n, 1))); };
                          const int x = rnd(right_ - 2 * m - 1) + m + 1;
                          const int y = rnd(bottom_ - 2 * m - 1) + m + 1;
                          SubjectOrigin(subject).Set(false, x, y);
                      });
}

void SociogramAnalysis::PrepareSubject(SubjectRecord& subject) const
{
    SocioError::Guard("DGraphSoc::PrepareSubj()",
                      [&]
                      {
                          const int s = subjectsSize.Get();
                          QImage box = PictureSurface::Make(s, s);
                          if (look.plainCircles && subject.sex.IsFemale())
                          {
                              // Corners that let the lines and boxes below show through.
                              box = box.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                              box.fill(Qt::transparent);
                          }
                          QPainter surface(&box);
                          PaintBox(surface, subject, true);
                          surface.end();
                          subject.box.picture = box; // releases the previous picture
                      });
}

void SociogramAnalysis::PaintBox(QPainter& surface, const SubjectRecord& subject, bool groups) const
{
    const int s = subjectsSize.Get();
    surface.setRenderHint(QPainter::Antialiasing, false);
    const std::size_t index = std::size_t(subject.id.GetValue() - 1);
    if (groups && index < groupOf.size() && groupOf[index] >= 0)
        SubjectBoxLook::PaintShape(surface, QRect(0, 0, s - 1, s - 1), subject, Palette::Group(groupOf[index]));
    else
        SubjectBoxLook::PaintShape(surface, QRect(0, 0, s - 1, s - 1), subject);
    surface.setFont(PictureSurface::Font(8));
    const QString id = QString::number(subject.id.GetValue());
    if (subjectsSize.IsLarge())
    {
        CentredText(surface, Area(1, 2, s - 1, s / 3 + 2), id);
        CentredText(surface, Area(1, s / 3 + 1, s - 1, 2 * (s / 3) - 1), subject.name.Surname().ToString(3));
        CentredText(surface, Area(1, 2 * (s / 3) - 2, s - 1, s - 2), subject.name.Name().ToString(3));
    }
    else
        CentredText(surface, Area(0, 0, s, s), id);
}

void SociogramAnalysis::PaintSubject(QPainter& surface, const SubjectRecord& subject) const
{
    SocioError::Guard("DGraphSoc::DrawSubj()",
                      [&]
                      {
                          // The box drawn in place rather than copied as a bitmap, so
                          // that a vector surface keeps its shapes and texts.
                          const int half = subjectsSize.Get() / 2;
                          surface.save();
                          surface.translate(SubjectOriginGet(subject) - QPoint(half, half));
                          PaintBox(surface, subject, false);
                          surface.restore();
                      });
}

void SociogramAnalysis::DrawSubject(QPainter& surface, const SubjectRecord& subject) const
{
    SocioError::Guard("DGraphSoc::DrawSubj()",
                      [&]
                      {
                          const QImage& box = subject.box.picture;
                          if (box.isNull())
                              return; // not prepared by a full drawing yet
                          const int half = subjectsSize.Get() / 2;
                          const QPoint p = SubjectOriginGet(subject);
                          surface.drawImage(QPoint(p.x() - half, p.y() - half), box);
                          if (pins.Is(type.IsPositive(), subject.id.GetValue()))
                          {
                              // A small black head in the top right corner, clear of the texts.
                              surface.save();
                              surface.setPen(Qt::NoPen);
                              surface.setBrush(kBlack);
                              surface.drawEllipse(QRect(p.x() + half - 9, p.y() - half + 2, 7, 7));
                              surface.restore();
                          }
                      });
}

void SociogramAnalysis::SociogramPrepare(SubjectList& subjects)
{
    SocioError::Guard("DSubjList::SociogramPrepare()",
                      [&]
                      {
                          std::vector<ListedSubject>& list = owner_->ListedSubjects();
                          list.clear();
                          list.reserve(subjects.Get().size());
                          for (SubjectRecord& subject : subjects.Get())
                              list.emplace_back(subject);
                          GetConnections(type.IsPositive());
                      });
}

bool SociogramAnalysis::IsChangedByUser() const
{
    return SocioError::Guard("DGraphSoc::IsChangedByUser()",
                             [&]
                             {
                                 // The connection mode while moving is stored with the test like the
                                 // other options, so closing must not lose it either.
                                 return type.IsChangedByUser() || subjectsSize.IsChangedByUser() ||
                                        size.IsChangedByUser() || elastic.IsChangedByUser();
                             });
}

void SociogramAnalysis::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraphSoc::ToFile()",
                      [&]
                      {
                          type.ToFile(stream);
                          subjectsSize.ToFile(stream);
                          size.ToFile(stream);
                          elastic.ToFile(stream);
                      });
}

void SociogramAnalysis::FromFile(FileStream& stream)
{
    SocioError::Guard("DGraphSoc::FromFile()",
                      [&]
                      {
                          type.FromFile(stream);
                          subjectsSize.FromFile(stream);
                          size.FromFile(stream);
                          elastic.FromFile(stream);
                      });
}

void SociogramAnalysis::TakeData(const SociogramAnalysis& other)
{
    SocioError::Guard("DGraphSoc::TakeData()",
                      [&]
                      {
                          type = other.type;
                          subjectsSize = other.subjectsSize;
                          size = other.size;
                          elastic = other.elastic;
                          look = other.look;
                          rings = other.rings;
                      });
}
