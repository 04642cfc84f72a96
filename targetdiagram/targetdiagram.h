#pragma once

#include "targetdiagram/category.h"
#include "targetdiagram/categoryscheme.h"
#include "targetdiagram/targetboxsize.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

class FileStream;
class AnalysisData;
class SubjectRecord;
class SubjectList;
class QImage;
class QPainter;

// The target diagram: the subjects sorted into sociometric categories, one
// ring per category around a common centre, the most favoured in the middle,
// with a legend of the categories below.
class TargetDiagram
{
public:
    explicit TargetDiagram(AnalysisData& analyses);

    // What the diagram counts from.
    AnalysisData& Data() const { return analyses_; }
    TargetDiagram(const TargetDiagram&) = delete;
    TargetDiagram& operator=(const TargetDiagram&) = delete;

    // 0..5 the frequency algorithm's, 0 and 3..6 those of preference and
    // impact; 7..9 the probability of random choice's without negative
    // questions (Star, Average, Isolated); 10 Unclassified, as published.
    static constexpr int kSlots = 11;

    // Counts what every subject received through the questions selected for
    // the target diagram, sorts the subjects into the categories of the
    // current algorithm and computes the radii of their rings.
    void Prepare(SubjectList& subjects);

    // Checks the answers, prepares and draws the document's subjects; the
    // picture takes the diagram's size. On any failure the picture is left
    // white and the error passes on.
    void Draw(QImage& picture);
    void Draw(SubjectList& subjects, QImage& picture);

    const std::array<Category, kSlots>& Categories() const { return categories_; }
    // The slots of the last preparation's rings, from the centre outwards.
    const std::vector<int>& Rings() const { return rings_; }

    // The categorisation is stored with the test, so it counts as a change
    // like the subject size.
    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);
    // Copies both options with their change states.
    void TakeData(const TargetDiagram& other);

    CategoryScheme scheme;
    TargetBoxSize subjectsSize;

    // --- The rules and the geometry, free of any painting. ---

    // Slots from the centre outwards under a scheme (CategoryScheme::Scheme):
    // A..F of the frequency algorithm; A, B, C, D, E of preference and impact
    // and of the probability of random choice, whose rings are A) Star, B)
    // Average, C) Isolated where only positive questions count; as published,
    // those of preference and impact and F) Unclassified.
    static std::vector<int> RingOrder(int scheme, bool acceptanceOnly = false);
    // The string id of a used slot's label.
    static int LabelId(bool rankPositive, int slot);

    // Frequency of positive questions: the slot of a subject with a
    // acceptances and r rejections received when every subject can give f
    // acceptances.
    static int FrequencySlot(quint32 a, quint32 r, qint32 f);
    // Social preference and impact: the slot for standardised scores.
    static int PreferenceSlot(double zA, double zR);

    struct Score
    {
        double zA;
        double zR;
    };
    // Social preference (zA - zR) and social impact (zA + zR) standardised
    // once more over the group, as the published categorisation takes them.
    struct Standing
    {
        double zSP;
        double zSI;
    };
    // Social preference and impact as published (Coie, Dodge and Coppotelli
    // 1982): the slot for a subject's scores, its standing and the
    // acceptances it received; kUnclassified where no rule holds.
    static int PublishedSlot(const Score& score, const Standing& standing, quint32 acceptances);
    static constexpr int kUnclassified = 10;
    // Standardises the counts over the group. An axis without spread (a
    // standard deviation of 0) has no scores: the first raises the message
    // that says which counts are all the same, the second gives nothing.
    static std::vector<Score> Standardise(const std::vector<quint32>& acceptances,
                                          const std::vector<quint32>& rejections);
    static std::optional<std::vector<Score>> TryStandardise(const std::vector<quint32>& acceptances,
                                                            const std::vector<quint32>& rejections);
    // Standardises preference and impact of the scores over the group. Where
    // either is the same for everybody its standing does not exist: the first
    // raises the message that says which, the second gives nothing.
    static std::vector<Standing> StandardiseAgain(const std::vector<Score>& scores);
    static std::optional<std::vector<Standing>> TryStandardiseAgain(const std::vector<Score>& scores);

    // What the categorisations count from: the acceptances and rejections
    // every subject received (in list order) through the questions selected
    // for the diagram, the answers per question, how many positive and
    // negative questions are selected and, one row per such question, how
    // many choices every subject made in it (in list order).
    struct Counts
    {
        std::vector<quint32> acceptances;
        std::vector<quint32> rejections;
        qint32 answers = 0;
        qint32 positive = 0;
        qint32 negative = 0;
        std::vector<std::vector<qint32>> acceptancesMade;
        std::vector<std::vector<qint32>> rejectionsMade;
        // Only positive questions count: nothing tells rejection from neglect.
        bool AcceptanceOnly() const { return !acceptancesMade.empty() && rejectionsMade.empty(); }
    };
    Counts Count(const SubjectList& subjects) const;
    // The slot of every subject under a scheme (CategoryScheme::Scheme).
    // Preference and impact without spread raises the message that says why.
    static std::vector<int> Slots(int scheme, const Counts& counts);

    // Radii given in ring order: neighbouring rings end exactly cell apart,
    // no ring smaller than its minimum.
    static void EqualiseRadii(std::vector<qint32>& radii, qint32 cell);

    struct Layout
    {
        int width;  // W: the drawing rectangle is (0, 0)-(W, height)
        int height; // W plus the legend
        int legend; // legend height
        QPoint centre;
    };
    // The legend takes one line per ring.
    static Layout ComputeLayout(qint32 cell, qint32 outerRadius, int textHeight, int rings);

    // The two halves of Draw for any surface: Lay checks the answers,
    // prepares the subjects and gives the layout (the picture is one pixel
    // larger than it each way); PaintOn paints the prepared diagram onto a
    // surface of that size (96 dpi).
    Layout Lay(SubjectList& subjects);
    void PaintOn(QPainter& painter, const Layout& layout);

    // Positions of a category's n subjects on a ring of the given radius,
    // counter-clockwise on screen from the letter at the top.
    static std::vector<QPoint> Positions(QPoint centre, qint32 radius, int count);
    // The circle of a ring (a rectangle whose outline is painted inclusive).
    static QRect Circle(QPoint centre, qint32 radius, qint32 cell);
    // The cell of a category's letter, straight above the centre on the ring.
    static QRect LetterRect(QPoint centre, qint32 radius, qint32 cell);
    // A subject's box around its position (outline painted inclusive).
    static QRect SubjectBox(QPoint position, qint32 box);
    // The text lines of a large box: identifier, surname, name.
    static std::array<QRect, 3> SubjectTexts(const QRect& box);

private:
    void Categorise(SubjectList& subjects, const Counts& counts);
    void DrawCategory(const Category& category);
    void DrawSubject(const SubjectRecord& subject);

    AnalysisData& analyses_;
    std::array<Category, kSlots> categories_;
    std::vector<int> rings_ = RingOrder(CategoryScheme::Frequency);
    // State of one drawing.
    QPainter* painter_ = nullptr;
    qint32 cell_ = 64;
    qint32 subject_ = 44;
    QPoint centre_;
    QPoint position_;
};
