#pragma once

#include "kit/pagewidget.h"
#include "sociogram/sociogramarrangement.h"
#include "sociogram/sociogramoverlay.h"

#include <QImage>
#include <QRegion>

#include <functional>

#include <cstddef>

class SociogramAnalysis;
class InterfaceLanguage;
class SubjectRecord;
class SociometricTest;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QCheckBox;
class QMenu;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollArea;
class QToolButton;
class SociogramPage;
class PictureOutput;

// The sociogram picture on the page: paints the picture and hands the mouse
// to the page. It always has the picture's size in the sociogram's 96-dpi
// pixels, so widget coordinates are the sociogram's coordinates, however
// many device pixels the picture has for the screen.
class SociogramImage : public QWidget
{
public:
    explicit SociogramImage(SociogramPage& page, QWidget* parent = nullptr);

    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Takes the picture's size after the picture was replaced.
    void FitPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SociogramPage& page_;
    QImage picture_;
};

// The sociogram page: the picture in a scrolling area, whose subject boxes the
// user drags with the mouse, the options panel, and the copy to the clipboard.
//
// The sociogram keeps a background bitmap of every box and line; the picture
// is that bitmap with the selected subject, its connections and a grey
// outline drawn on top. A hover change or a drag move only restores the
// strips of background the previous overlay covered and draws the overlay
// again, so it costs a few small copies and lines, never a full drawing.
// Only a drag, at its first move and at its end, redraws the background:
// without the dragged subject, then with it at its new place.
class SociogramPage : public PageWidget
{
    Q_OBJECT
public:
    SociogramPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    void ViewDescription() override;
    void Draw() override;
    QScrollArea* ScrollBox() override { return pictureScroll; }

    // Handlers of the controls.
    void OptionsButtonClick();
    void ClipboardExportButtonClick();
    void TypeComboChange();
    void SubjectSizeComboChange();
    void QuestionLabelClickCheck();
    void SizeButtonClick();
    void ElasticComboChange();
    void ImageMouseMove(int x, int y);
    void ImageMouseDown(Qt::MouseButton button, int x, int y);
    void ImageMouseUp(Qt::MouseButton button, int x, int y);
    void ImageMouseLeave();
    // A double click on a box pins or unpins it; the context menu offers the
    // same and the arrangements.
    void ImageDoubleClick(Qt::MouseButton button, int x, int y);
    void ImageContextMenu(const QPoint& globalPosition, int x, int y);
    void ArrangeButtonClick(SociogramArrangement::Kind kind);
    // One of the drawing options was switched: one step for the user.
    void LookComboClick();

    // Every automatic change of the positions of one sociogram type goes
    // through here (list order), with the rings the arrangement drew (none
    // but in rings), so that it is one step for the user.
    void ApplyPositions(bool acceptance, const std::vector<QPoint>& positions, const SociogramRings::Ring& rings);
    // Pins or unpins the subject's box in the sociogram of the current type.
    void TogglePin(const SubjectRecord& subject);

    // Controls, named as the rest of the application refers to them.
    QToolButton* optionsButton = nullptr;
    QToolButton* clipboardExportButton = nullptr;
    PictureOutput* pictureOutput = nullptr;
    QWidget* optionsPanel = nullptr;
    QGroupBox* typeGroup = nullptr;
    QComboBox* typeCombo = nullptr;
    QGroupBox* subjectSizeGroup = nullptr;
    QComboBox* subjectSizeCombo = nullptr;
    QGroupBox* questionGroup = nullptr;
    QListWidget* questionLabel = nullptr;
    QGroupBox* sizeGroup = nullptr;
    QLabel* sizeXLabel = nullptr;
    QLineEdit* sizeXEdit = nullptr;
    QLabel* sizeYLabel = nullptr;
    QLineEdit* sizeYEdit = nullptr;
    QPushButton* sizeButton = nullptr;
    QGroupBox* elasticGroup = nullptr;
    QComboBox* elasticCombo = nullptr;
    QGroupBox* arrangeGroup = nullptr;
    QPushButton* arrangeTiesButton = nullptr;
    QPushButton* arrangeRingsButton = nullptr;
    QGroupBox* lookGroup = nullptr;
    QCheckBox* namesAboveCombo = nullptr;
    QCheckBox* plainCirclesCombo = nullptr;
    QCheckBox* topmostPickCombo = nullptr;
    QMenu* pinMenu = nullptr;
    QAction* pinAction = nullptr;
    QAction* arrangeTiesAction = nullptr;
    QAction* arrangeRingsAction = nullptr;
    QScrollArea* pictureScroll = nullptr;
    SociogramImage* pictureView = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    // Stores an option change as one step of the history.
    void ChangeOptions(const std::function<void()>& update);
    // The full drawing of the sociogram into pictureView, at the screen's density.
    void DrawPicture();
    // The picture at 96 dpi without pin marks and focus, drawn apart from
    // the screen's picture, which is then drawn again.
    QImage PlainPicture();

    // Hover and drag on the picture.
    void MouseMove(int x, int y);
    void MouseLeftDown(int x, int y);
    void MouseLeftUp(int x, int y);
    bool IsMouseOn(int x, int y, const SubjectRecord& subject) const;
    // The subject under the point, the first in list order; null for none.
    SubjectRecord* SubjectAt(int x, int y);
    // Whether the picture shows a sociogram of the current subject records,
    // so that the sociogram's lists may be walked.
    bool IsCurrent() const;

    // The overlay: the selected subject, its connections and the outline,
    // drawn on the picture, not on the background bitmap.
    void DrawSelection();
    // The picture becomes the background bitmap again; only what the last
    // overlay covered is copied back.
    void RestoreBackground();
    // The background drawn anew (for the start and the end of a drag), with
    // the overlay over it.
    void RedrawBackground();

    SociometricTest& test_;
    InterfaceLanguage& language_;
    SociogramAnalysis& sociogram_;
    SociogramOverlay overlay_;
    // Whether the background leaves out the dragged subject.
    bool liftedOut_ = false;
    // A click on a box, not a drag, puts its ties in focus; a click on the
    // background ends it.
    void SetFocus(qint32 id);
    // The identifier of the subject the context menu was opened on; 0 over
    // the background.
    qint32 menuSubjectId_ = 0;
    bool current_ = false;
    const SubjectRecord* drawnData_ = nullptr;
    std::size_t drawnCount_ = 0;
    // The box being dragged (index in the subject list, -1 for none) and
    // where it stood when the drag began: the whole drag is one step.
    qint32 dragSubject_ = -1;
    QPoint dragFrom_;
};
