#pragma once

#include "sociogram/connection.h"
#include "sociogram/elasticlines.h"
#include "sociogram/sociogramboxsize.h"
#include "sociogram/sociogramlook.h"
#include "sociogram/sociogrampins.h"
#include "sociogram/sociogramrings.h"
#include "sociogram/sociogramselection.h"
#include "sociogram/sociogramsize.h"
#include "sociogram/sociogramtype.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <vector>

class AnalysisData;
class FileStream;
class SubjectRecord;
class SociogramPosition;
class SubjectList;
class QPainter;

// The sociogram: every subject a box at its own position, every pair of
// subjects of which one chose the other a line with arrow heads, in green
// for acceptances or red for rejections, and a legend below.
//
// Everything is drawn into an off-screen bitmap and shown in one copy. The
// box pictures and the lists are rebuilt by the full drawing only; the
// subject under the mouse is painted over the bitmap (SociogramOverlay), so
// a hover change redraws nothing of the bitmap.
class SociogramAnalysis
{
public:
    SociogramAnalysis() = default;
    SociogramAnalysis(const SociogramAnalysis&) = delete;
    SociogramAnalysis& operator=(const SociogramAnalysis&) = delete;

    void Init(AnalysisData& owner);

    // The connections between the subjects of the analyses' subject list,
    // rebuilt by GetConnections; they refer to subject records and are valid
    // until the subject list is resized.
    std::vector<Connection>& Connections() { return connections_; }
    const std::vector<Connection>& Connections() const { return connections_; }
    // Rebuilds the connection list from the answers to the questions of one
    // polarity that are selected for the sociogram. The subject list must
    // already hold the subjects.
    void GetConnections(bool acceptance);
    // Records one choice: identifiers of chooser and chosen, 0-based answer
    // position. Raises 50020 (list unchanged) when either is not listed.
    void SetConnection(qint32 chooser, qint32 chosen, qint32 rank);
    // How this sociogram draws a connection.
    Connection::Look ConnectionLook() const;

    // Sizes the drawing area and the bitmap from the options and measures
    // the legend's text height; the picture takes the bitmap's size when the
    // bitmap is shown.
    void SetSize();
    // The full drawing of the given subjects into the picture, which takes
    // the bitmap's size. The picture is kept for the later redraws, so it
    // must outlive them. On an error the picture is white. It is as dense as
    // PictureSurface::Make makes pictures at that moment (under a PictureSurface::Ratio),
    // and the later redraws keep that density.
    void Draw(SubjectList& subjects, QImage& picture);
    // The same with the document's subjects.
    void Draw(QImage& picture);
    // Redraws the bitmap from the current lists and positions, leaving out
    // the subject being dragged and its connections, and shows it.
    void Draw();
    void BitmapToImage();

    // The sociogram for a surface other than the screen's bitmap (a file, a
    // printer): PrepareVector makes the full drawing's lists and positions of
    // the given subjects and gives the size; PaintVector then draws every
    // subject and connection itself, at 96 dpi, with no box left out for a
    // drag and no pin marks, which only the page's own picture shows.
    QSize PrepareVector(SubjectList& subjects);
    void PaintVector(QPainter& surface);

    // The subject's box centre in the sociogram of the current type.
    QPoint SubjectOriginGet(const SubjectRecord& subject) const;
    SociogramPosition& SubjectOrigin(SubjectRecord& subject) const;
    // Gives the subject a usable position: kept inside the margins,
    // otherwise its grid cell, otherwise a random place.
    void SubjectOriginVersion(SubjectRecord& subject);
    // Rebuilds the subject's box picture.
    void PrepareSubject(SubjectRecord& subject) const;
    // Copies the box picture onto the surface, centred at the position, with
    // the pin mark when the box is pinned.
    void DrawSubject(QPainter& surface, const SubjectRecord& subject) const;
    // Whether the connection is drawn dimmed: one not of the subject in focus.
    bool IsDimmed(const Connection& connection) const;
    // Refills the analyses' subject list with the given subjects in list
    // order and rebuilds the connections for the current type.
    void SociogramPrepare(SubjectList& subjects);

    // The grid cell centre of identifier k in an area (0, 0, right, bottom)
    // for box size s; false when k lies beyond the last cell.
    static bool GridPosition(qint32 k, int right, int bottom, int s, QPoint& position);

    // The picture's size in 96-dpi pixels: the drawing area, its frame and
    // the legend.
    QSize PictureSize() const;

    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);
    void TakeData(const SociogramAnalysis& other);

    // Right and bottom of the drawing area, (W + 1, H + 1).
    int Right() const { return right_; }
    int Bottom() const { return bottom_; }
    int TextHeight() const { return th_; }
    int ArrowLength() const { return subjectsSize.ArrowLength(); }
    const QImage& Bitmap() const { return bitmap_; }
    AnalysisData& Owner() const { return *owner_; }
    SociogramSelection& Selection() { return selection_; }
    const SociogramSelection& Selection() const { return selection_; }

private:
    void DrawLegend(QPainter& surface) const;
    void Prepare(SubjectList& subjects, bool boxes);
    // The whole picture but the white ground; vector draws the boxes in place.
    void Paint(QPainter& surface, bool vector);
    // The bitmap for the current size, at the density of the last full drawing.
    QImage MakeBitmap() const;
    // A box with its texts at (0, 0), the size of the subject dimension;
    // groups: in the colour of its working group while the groups are shown
    // (the screen only: printed and saved pictures show plain boxes).
    void PaintBox(QPainter& surface, const SubjectRecord& subject, bool groups) const;
    void PaintSubject(QPainter& surface, const SubjectRecord& subject) const;
    bool IsStale() const;

    AnalysisData* owner_ = nullptr;
    std::vector<Connection> connections_;
    // Position + 1 of each pair's connection, filled only while
    // GetConnections rebuilds the list.
    std::vector<qint32> pairIndex_;
    SociogramSelection selection_;
    QImage* picture_ = nullptr;
    int right_ = 0;
    int bottom_ = 0;
    QImage bitmap_;
    // The device pixel ratio of the bitmap and the picture.
    qreal ratio_ = 1.0;
    int th_ = 0;
    // The subject records the lists were built from, as they were then.
    const std::vector<SubjectRecord>* drawnList_ = nullptr;
    const SubjectRecord* drawnData_ = nullptr;
    std::size_t drawnCount_ = 0;

public:
    SociogramType type;
    SociogramBoxSize subjectsSize;
    SociogramSize size;
    ElasticLines elastic;
    // The pins to mark on the boxes: set by the page, which shows them to
    // the user; the exports, which never set them, show none.
    SociogramPins pins;
    // Stored with the test in its own record (SociometricTest::SetLook).
    SociogramLook look;
    // The rings of an arrangement in rings, drawn behind the boxes; stored
    // with the test in its own record.
    SociogramRings rings;
    // The identifier of the subject whose ties stand out over the dimmed
    // rest; 0 for none. Set by the page on a click; the exports never set it.
    qint32 focus = 0;
    // The working group of each subject (by identifier - 1, from 0; -1 or
    // missing for none) whose colours fill the boxes while the proposal of
    // groups is shown; the exports never set it.
    std::vector<qint32> groupOf;
};
