#include "targetdiagram/targetdiagram.h"

#include "answers/choicematrix.h"
#include "language/interfacelanguage.h"
#include "picture/analysisdata.h"
#include "picture/picturesurface.h"
#include "picture/subjectboxlook.h"
#include "subjects/subjectlist.h"
#include "subjects/testsubjects.h"
#include "targetdiagram/chancemodel.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;

// Slot labels of the frequency algorithm (slots 0..5) and of the other
// schemes (slots 0, 3..10; 0 where the slot is unused).
constexpr int kFrequencyIds[TargetDiagram::kSlots] = {21100, 21110, 21120, 21130, 21140, 21150, 0, 0, 0, 0, 0};
constexpr int kPreferenceIds[TargetDiagram::kSlots] = {21200, 0,     0,     21230, 21210, 21220,
                                                       21240, 38000, 38010, 38020, 38030};
} // namespace

TargetDiagram::TargetDiagram(AnalysisData& analyses) : analyses_(analyses)
{
}

std::vector<int> TargetDiagram::RingOrder(int scheme, bool acceptanceOnly)
{
    switch (scheme)
    {
    case CategoryScheme::Frequency:
        return {0, 1, 2, 3, 4, 5};
    case CategoryScheme::Probability:
        if (acceptanceOnly)
            return {7, 8, 9};
        break;
    case CategoryScheme::Published:
        return {0, 4, 5, 3, 6, kUnclassified};
    default:
        break;
    }
    return {0, 4, 5, 3, 6};
}

int TargetDiagram::LabelId(bool rankPositive, int slot)
{
    if (slot < 0 || slot >= kSlots)
        return 0;
    return rankPositive ? kFrequencyIds[slot] : kPreferenceIds[slot];
}

int TargetDiagram::FrequencySlot(quint32 a, quint32 r, qint32 f)
{
    const qint64 ac = a;
    const qint64 rc = r;
    if (ac > f && rc <= 1)
        return 0; // A) Popular
    if (ac > f && rc > f && std::abs(ac - rc) >= 2)
        return 3; // D) Controversial
    if (ac >= 1 && rc > f)
        return 4; // E) Rejected
    if (ac == 0 && rc == 0)
        return 5; // F) Neglected
    if (ac > rc)
        return 1; // B) Liked more than disliked
    if (rc > ac)
        return 2; // C) Disliked more than liked
    return 3;     // D) Controversial
}

int TargetDiagram::PreferenceSlot(double zA, double zR)
{
    const double preference = zA - zR;
    const double impact = zA + zR;
    if (preference > 1 && zA > 0 && zR < 0)
        return 0; // A) Popular
    if (preference < -1 && zA < 0 && zR > 0)
        return 4; // B) Rejected
    // Little impact with both scores below the group's mean: hardly anybody
    // names the subject either way.
    if (impact < -1 && zA < 0 && zR < 0)
        return 5; // C) Neglected
    if (impact > 1 && zA > 0 && zR > 0)
        return 3; // D) Controversial
    return 6;     // E) Average
}

namespace
{
// Standardised twice, scores of small groups fall on the cut-offs exactly
// (three subjects give -1, 0 and 1), where rounding would decide: within
// this of a cut-off a score counts as equal to it, and comparisons are strict.
constexpr double kCutOffTolerance = 1e-9;

bool Above(double score, double cutOff)
{
    return score > cutOff + kCutOffTolerance;
}

bool Below(double score, double cutOff)
{
    return score < cutOff - kCutOffTolerance;
}
} // namespace

int TargetDiagram::PublishedSlot(const Score& score, const Standing& standing, quint32 acceptances)
{
    if (Above(standing.zSP, 1) && score.zA > 0 && score.zR < 0)
        return 0; // A) Popular
    if (Below(standing.zSP, -1) && score.zA < 0 && score.zR > 0)
        return 4; // B) Rejected
    // As published, neglect asks that nobody named the subject among those
    // liked most: a count, not a standardised score.
    if (Below(standing.zSI, -1) && acceptances == 0)
        return 5; // C) Neglected
    if (Above(standing.zSI, 1) && score.zA > 0 && score.zR > 0)
        return 3; // D) Controversial
    if (Above(standing.zSP, -0.5) && Below(standing.zSP, 0.5))
        return 6;         // E) Average
    return kUnclassified; // F) Unclassified
}

namespace
{
struct Spread
{
    double mean = 0.0;
    double deviation = 0.0;
};

template <typename Value> Spread SpreadOf(const std::vector<Value>& values)
{
    Spread s;
    const std::size_t n = values.size();
    if (n == 0)
        return s;
    double sum = 0.0;
    for (const Value v : values)
        sum += v;
    s.mean = sum / double(n);
    if (n == 1)
    {
        s.deviation = values.front();
        return s;
    }
    double squares = 0.0;
    for (const Value v : values)
        squares += (s.mean - v) * (s.mean - v);
    s.deviation = std::sqrt(squares / double(n - 1));
    return s;
}

double ZScore(double value, const Spread& s)
{
    return (value - s.mean) / s.deviation;
}

// Preference and impact are sums of scores, not counts: one the same for
// everybody may keep a deviation of rounding errors, which standardising
// would blow up into scores.
constexpr double kNoDeviation = 1e-9;

// The message for an axis on which every subject received the same count:
// its standardised scores do not exist, and taking them as 0 would call
// everybody average without saying why.
SocioError NoSpread(bool acceptance, quint32 count)
{
    if (count == 0)
        return SocioError(acceptance ? 33000 : 33010);
    return SocioError(acceptance ? 33020 : 33030, {qint32(count)});
}
} // namespace

std::optional<std::vector<TargetDiagram::Score>> TargetDiagram::TryStandardise(const std::vector<quint32>& acceptances,
                                                                               const std::vector<quint32>& rejections)
{
    if (acceptances.size() != rejections.size())
        throw std::invalid_argument("counts of different groups");
    if (acceptances.empty())
        return std::vector<Score>();
    const Spread a = SpreadOf(acceptances);
    const Spread r = SpreadOf(rejections);
    if (a.deviation == 0.0 || r.deviation == 0.0)
        return std::nullopt;
    std::vector<Score> scores;
    scores.reserve(acceptances.size());
    for (std::size_t i = 0; i < acceptances.size(); ++i)
        scores.push_back({ZScore(acceptances[i], a), ZScore(rejections[i], r)});
    return scores;
}

std::vector<TargetDiagram::Score> TargetDiagram::Standardise(const std::vector<quint32>& acceptances,
                                                             const std::vector<quint32>& rejections)
{
    std::optional<std::vector<Score>> scores = TryStandardise(acceptances, rejections);
    if (scores)
        return std::move(*scores);
    // Without spread on an axis its count is the same for everybody.
    if (SpreadOf(acceptances).deviation == 0.0)
        throw NoSpread(true, acceptances.front());
    throw NoSpread(false, rejections.front());
}

std::optional<std::vector<TargetDiagram::Standing>> TargetDiagram::TryStandardiseAgain(const std::vector<Score>& scores)
{
    std::vector<double> preference;
    std::vector<double> impact;
    preference.reserve(scores.size());
    impact.reserve(scores.size());
    for (const Score& score : scores)
    {
        preference.push_back(score.zA - score.zR);
        impact.push_back(score.zA + score.zR);
    }
    const Spread p = SpreadOf(preference);
    const Spread i = SpreadOf(impact);
    if (scores.empty())
        return std::vector<Standing>();
    if (std::abs(p.deviation) < kNoDeviation || std::abs(i.deviation) < kNoDeviation)
        return std::nullopt;
    std::vector<Standing> standings;
    standings.reserve(scores.size());
    for (std::size_t k = 0; k < scores.size(); ++k)
        standings.push_back({ZScore(preference[k], p), ZScore(impact[k], i)});
    return standings;
}

std::vector<TargetDiagram::Standing> TargetDiagram::StandardiseAgain(const std::vector<Score>& scores)
{
    std::optional<std::vector<Standing>> standings = TryStandardiseAgain(scores);
    if (standings)
        return std::move(*standings);
    std::vector<double> preference;
    for (const Score& score : scores)
        preference.push_back(score.zA - score.zR);
    throw SocioError(std::abs(SpreadOf(preference).deviation) < kNoDeviation ? 38040 : 38050);
}

void TargetDiagram::EqualiseRadii(std::vector<qint32>& radii, qint32 cell)
{
    for (std::size_t j = 0; j + 1 < radii.size(); ++j)
    {
        if (radii[j] + cell < radii[j + 1])
        {
            radii[j] = radii[j + 1] - cell;
            for (std::size_t i = j; i-- > 0;)
                radii[i] = radii[i + 1] - cell;
        }
        else if (radii[j] + cell > radii[j + 1])
            radii[j + 1] = radii[j] + cell;
    }
}

TargetDiagram::Layout TargetDiagram::ComputeLayout(qint32 cell, qint32 outerRadius, int textHeight, int rings)
{
    Layout layout;
    layout.legend = rings * textHeight + 5;
    layout.width = 2 * cell + 2 * outerRadius;
    layout.height = layout.width + layout.legend;
    layout.centre = QPoint(layout.width / 2, (layout.height - layout.legend) / 2);
    return layout;
}

std::vector<QPoint> TargetDiagram::Positions(QPoint centre, qint32 radius, int count)
{
    std::vector<QPoint> positions;
    positions.reserve(std::size_t(std::max(count, 0)));
    // The letter takes the top of the ring; the subjects follow it at equal
    // steps. The angle is stepped, not multiplied, so every subject lands on
    // the same pixel however often the diagram is drawn.
    const double step = 2.0 * std::numbers::pi / (count + 1);
    double angle = 3.0 * std::numbers::pi / 2.0;
    for (int i = 0; i < count; ++i)
    {
        angle -= step;
        positions.emplace_back(centre.x() + int(std::ceil(radius * std::cos(angle))),
                               centre.y() + int(std::ceil(radius * std::sin(angle))));
    }
    return positions;
}

QRect TargetDiagram::Circle(QPoint centre, qint32 radius, qint32 cell)
{
    const int reach = cell / 2 + radius;
    return QRect(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
}

QRect TargetDiagram::LetterRect(QPoint centre, qint32 radius, qint32 cell)
{
    const int h = cell / 2;
    return QRect(centre.x() - h, centre.y() - radius - h, 2 * h + 1, 2 * h + 1);
}

QRect TargetDiagram::SubjectBox(QPoint position, qint32 box)
{
    const int hb = box / 2;
    return QRect(position.x() - hb, position.y() - hb, 2 * hb, 2 * hb);
}

std::array<QRect, 3> TargetDiagram::SubjectTexts(const QRect& box)
{
    // The box's outline is inclusive: its text area ends one past it.
    const int l = box.left();
    const int t = box.top();
    const int r = l + box.width() + 1;
    const int b = t + box.height() + 1;
    const int third = (b - t) / 3;
    auto edges = [](int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); };
    return {{edges(l + 1, t + 2, r - 1, t + third + 2), edges(l + 1, t + third, r - 1, t + 2 * third),
             edges(l + 1, t + 2 * third - 3, r - 1, b - 3)}};
}

TargetDiagram::Counts TargetDiagram::Count(const SubjectList& subjects) const
{
    const ChoiceMatrix& choices = analyses_.Choices();
    Counts counts;
    counts.answers = choices.AnswerCount();
    counts.positive = choices.GetTargetQuestions(true);
    counts.negative = choices.GetTargetQuestions(false);
    const std::vector<SubjectRecord>& records = subjects.Get();
    counts.acceptances.reserve(records.size());
    counts.rejections.reserve(records.size());
    for (const SubjectRecord& subject : records)
    {
        const qint32 v = subject.id.GetValue();
        counts.acceptances.push_back(quint32(choices.GetSubjectAcceptedTotal(v, false, true, false)));
        counts.rejections.push_back(quint32(choices.GetSubjectRejectedTotal(v, false, true, false)));
    }
    // The matrix counts by subject number, the categories by list position.
    for (const bool positive : {true, false})
        for (const std::vector<qint32>& byNumber : choices.TargetMade(positive))
        {
            std::vector<qint32> made;
            made.reserve(records.size());
            for (const SubjectRecord& subject : records)
            {
                const qint32 v = subject.id.GetValue();
                made.push_back(v >= 1 && v <= qint32(byNumber.size()) ? byNumber[std::size_t(v - 1)] : 0);
            }
            (positive ? counts.acceptancesMade : counts.rejectionsMade).push_back(std::move(made));
        }
    return counts;
}

std::vector<int> TargetDiagram::Slots(int scheme, const Counts& counts)
{
    const std::size_t n = counts.acceptances.size();
    std::vector<int> slots;
    slots.reserve(n);
    switch (scheme)
    {
    case CategoryScheme::Frequency:
        for (std::size_t i = 0; i < n; ++i)
            slots.push_back(
                FrequencySlot(counts.acceptances[i], counts.rejections[i], counts.positive * counts.answers));
        return slots;
    case CategoryScheme::Probability:
        return ChanceModel::Slots(counts.acceptances, counts.rejections, counts.acceptancesMade, counts.rejectionsMade);
    case CategoryScheme::Published:
    {
        const std::vector<Score> scores = Standardise(counts.acceptances, counts.rejections);
        const std::vector<Standing> standings = StandardiseAgain(scores);
        for (std::size_t i = 0; i < n; ++i)
            slots.push_back(PublishedSlot(scores[i], standings[i], counts.acceptances[i]));
        return slots;
    }
    default:
        for (const Score& score : Standardise(counts.acceptances, counts.rejections))
            slots.push_back(PreferenceSlot(score.zA, score.zR));
        return slots;
    }
}

void TargetDiagram::Categorise(SubjectList& subjects, const Counts& counts)
{
    const bool rankPositive = scheme.IsRankPositive();
    rings_ = RingOrder(scheme.GetValue(), counts.AcceptanceOnly());
    const std::vector<int>& rings = rings_;
    for (const int slot : rings)
    {
        categories_[std::size_t(slot)].label = InterfaceLanguage::Active().GetText(LabelId(rankPositive, slot));
        categories_[std::size_t(slot)].Clear();
    }

    std::vector<SubjectRecord>& records = subjects.Get();
    const std::vector<int> slots = Slots(scheme.GetValue(), counts);
    for (std::size_t i = 0; i < records.size(); ++i)
        categories_[std::size_t(slots[i])].subjects.emplace_back(records[i]);

    qint32 previous = 0;
    for (const int slot : rings)
    {
        categories_[std::size_t(slot)].SetRadiusMin(previous, cell_);
        previous = categories_[std::size_t(slot)].radius;
    }
    std::vector<qint32> radii;
    for (const int slot : rings)
        radii.push_back(categories_[std::size_t(slot)].radius);
    EqualiseRadii(radii, cell_);
    for (std::size_t i = 0; i < rings.size(); ++i)
        categories_[std::size_t(rings[i])].radius = radii[i];
}

void TargetDiagram::Prepare(SubjectList& subjects)
{
    SocioError::Guard("DGraphTar::Prepare()",
                      [&]
                      {
                          cell_ = subjectsSize.GetCell();
                          subject_ = subjectsSize.GetSubject();
                          const Counts counts = Count(subjects);
                          std::vector<SubjectRecord>& records = subjects.Get();
                          for (std::size_t i = 0; i < records.size(); ++i)
                          {
                              records[i].acceptanceReceived.Set(counts.acceptances[i]);
                              records[i].rejectionReceived.Set(counts.rejections[i]);
                          }
                          Categorise(subjects, counts);
                      });
}

void TargetDiagram::Draw(QImage& picture)
{
    Draw(analyses_.Subject().List(), picture);
}

TargetDiagram::Layout TargetDiagram::Lay(SubjectList& subjects)
{
    return SocioError::Guard("DGraphTar::Draw()",
                             [&]
                             {
                                 analyses_.Choices().Verify();
                                 Prepare(subjects);
                                 const int th = PictureSurface::LineHeight(PictureSurface::Font(9));
                                 return ComputeLayout(cell_, categories_[std::size_t(rings_.back())].radius, th,
                                                      int(rings_.size()));
                             });
}

void TargetDiagram::PaintOn(QPainter& p, const Layout& layout)
{
    try
    {
        SocioError::Guard("DGraphTar::Draw()",
                          [&]
                          {
                              const std::vector<int>& rings = rings_;
                              const int w = layout.width;
                              const int hh = layout.height;
                              painter_ = &p;
                              PictureSurface::PrepareOutlines(p);
                              p.setBackground(Qt::white);
                              p.drawRect(QRect(0, 0, w, hh));
                              p.drawLine(0, hh - layout.legend, w - 1, hh - layout.legend);

                              QStringList labels;
                              for (const int slot : rings)
                                  labels << categories_[std::size_t(slot)].label;
                              p.setFont(PictureSurface::Font(9));
                              p.drawText(QRect(4, hh - layout.legend + 2, w - 4, layout.legend - 2),
                                         Qt::AlignLeft | Qt::AlignTop, labels.join(QLatin1Char('\n')));

                              centre_ = layout.centre;
                              for (auto slot = rings.rbegin(); slot != rings.rend(); ++slot)
                                  DrawCategory(categories_[std::size_t(*slot)]);
                              painter_ = nullptr;
                          });
    }
    catch (...)
    {
        painter_ = nullptr;
        throw;
    }
}

void TargetDiagram::Draw(SubjectList& subjects, QImage& picture)
{
    try
    {
        const Layout layout = Lay(subjects);
        // A new picture is already white: the drawing rectangle needs no
        // second fill.
        picture = SocioError::Guard("DGraphTar::Draw()",
                                    [&] { return PictureSurface::MakeChecked(layout.width + 1, layout.height + 1); });
        QPainter p(&picture);
        PaintOn(p, layout);
    }
    catch (...)
    {
        picture.fill(Qt::white);
        throw;
    }
}

void TargetDiagram::DrawCategory(const Category& category)
{
    SocioError::Guard("DGraphTar::DrawCategory()",
                      [&]
                      {
                          QPainter& p = *painter_;
                          // Filled white, so each ring hides the inside of the one around it.
                          p.setPen(QPen(Qt::black, 1));
                          p.setBrush(Qt::white);
                          p.drawEllipse(Circle(centre_, category.radius, cell_));

                          p.setFont(PictureSurface::Font(12));
                          p.setBackground(Qt::white);
                          p.drawText(LetterRect(centre_, category.radius, cell_), kCentred, category.label.left(1));

                          const std::vector<QPoint> positions =
                              Positions(centre_, category.radius, int(category.subjects.size()));
                          for (std::size_t i = 0; i < positions.size(); ++i)
                          {
                              position_ = positions[i];
                              DrawSubject(category.subjects[i].Record());
                          }
                      });
}

void TargetDiagram::DrawSubject(const SubjectRecord& subject)
{
    SocioError::Guard("DGraphTar::DrawSubj()",
                      [&]
                      {
                          QPainter& p = *painter_;
                          const QRect box = SubjectBox(position_, subject_);
                          SubjectBoxLook::PaintShape(p, box, subject);

                          p.setFont(PictureSurface::Font(8));
                          p.setBackground(SubjectBoxLook::Fill(subject));
                          const QString id = QString::number(subject.id.GetValue());
                          if (subjectsSize.IsLarge())
                          {
                              const std::array<QRect, 3> lines = SubjectTexts(box);
                              p.drawText(lines[0], kCentred, id);
                              p.drawText(lines[1], kCentred, subject.name.Surname().ToString(3));
                              p.drawText(lines[2], kCentred, subject.name.Name().ToString(3));
                          }
                          else
                              p.drawText(box.adjusted(0, 0, 1, 1), kCentred, id);
                      });
}

bool TargetDiagram::IsChangedByUser() const
{
    return SocioError::Guard("DGraphTar::IsChangedByUser()",
                             [&] { return scheme.IsChangedByUser() || subjectsSize.IsChangedByUser(); });
}

void TargetDiagram::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraphTar::ToFile()",
                      [&]
                      {
                          scheme.ToFile(stream);
                          subjectsSize.ToFile(stream);
                      });
}

void TargetDiagram::FromFile(FileStream& stream)
{
    SocioError::Guard("DGraphTar::FromFile()",
                      [&]
                      {
                          scheme.FromFile(stream);
                          subjectsSize.FromFile(stream);
                      });
}

void TargetDiagram::TakeData(const TargetDiagram& other)
{
    scheme = other.scheme;
    subjectsSize = other.subjectsSize;
}
