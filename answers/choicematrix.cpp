#include "answers/choicematrix.h"

#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "model/socioerror.h"
#include "questions/testquestions.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace
{
void CheckCount(qint32 count)
{
    if (count < 0)
        throw std::out_of_range("negative matrix dimension");
}
} // namespace

ChoiceMatrix::ChoiceMatrix() : section_(3)
{
}

void ChoiceMatrix::Bind(const TestQuestions& questions)
{
    questionsList_ = &questions;
}

void ChoiceMatrix::SetQuestion(qint32 count)
{
    SocioError::Guard("DDesi::SetQues()",
                      [&]
                      {
                          CheckCount(count);
                          if (count == questions_)
                              return;
                          questions_ = count;
                          Resize();
                      });
}

void ChoiceMatrix::SetAnswer(qint32 count)
{
    SocioError::Guard("DDesi::SetAnsw()",
                      [&]
                      {
                          CheckCount(count);
                          if (count == answers_)
                              return;
                          answers_ = count;
                          Resize();
                      });
}

void ChoiceMatrix::SetSubject(qint32 count)
{
    SocioError::Guard("DDesi::SetSubj()",
                      [&]
                      {
                          CheckCount(count);
                          if (count == subjects_)
                              return;
                          const bool fewer = count < subjects_;
                          subjects_ = count;
                          Resize();
                          if (!fewer)
                              return;
                          // A remaining subject's choice of a removed subject would name nobody
                          // (and later reappear as a choice of whoever takes that number), so it
                          // is withdrawn. This is the program's doing, not the user's.
                          for (StoredInt32& cell : cells_)
                              if (IsChoice(cell.GetValue()) && cell.GetValue() > count)
                                  cell.SetValue(0, false);
                      });
}

void ChoiceMatrix::Resize()
{
    if (!HasShape())
        return;
    if (questions_ == shapeQ_ && answers_ == shapeA_ && subjects_ == shapeS_)
        return;

    std::vector<StoredInt32> cells(static_cast<std::size_t>(questions_) * static_cast<std::size_t>(answers_) *
                                   static_cast<std::size_t>(subjects_));
    const qint32 keepQ = std::min(questions_, shapeQ_);
    const qint32 keepA = std::min(answers_, shapeA_);
    const qint32 keepS = std::min(subjects_, shapeS_);
    for (qint32 q = 0; q < keepQ; ++q)
        for (qint32 r = 0; r < keepA; ++r)
        {
            const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(Index(q, r, 0));
            const auto to = cells.begin() + static_cast<std::ptrdiff_t>(
                                                (static_cast<std::size_t>(q) * std::size_t(answers_) + std::size_t(r)) *
                                                std::size_t(subjects_));
            std::copy(from, from + keepS, to);
        }
    cells_ = std::move(cells);
    shapeQ_ = questions_;
    shapeA_ = answers_;
    shapeS_ = subjects_;
}

void ChoiceMatrix::New()
{
    SocioError::Guard("DDesi::New()",
                      [&]
                      {
                          for (StoredInt32& cell : cells_)
                              cell.SetValue(0, false);
                      });
}

bool ChoiceMatrix::IsChangedByUser() const
{
    return SocioError::Guard("DDesi::IsChangedByUser()",
                             [&] {
                                 return std::any_of(cells_.begin(), cells_.end(),
                                                    [](const StoredInt32& cell) { return cell.IsChangedByUser(); });
                             });
}

void ChoiceMatrix::CheckCell(qint32 question, qint32 answer, qint32 subject) const
{
    // Checked against the cells as they are: while a counter is 0 the shape
    // is the one from before.
    if (question < 1 || question > shapeQ_ || answer < 1 || answer > shapeA_ || subject < 1 || subject > shapeS_)
        throw std::out_of_range("cell outside the matrix");
}

void ChoiceMatrix::SetChoices(qint32 question, qint32 answer, qint32 subject, qint32 value)
{
    SocioError::Guard("DDesi::SetDesi()",
                      [&]
                      {
                          CheckCell(question, answer, subject);
                          cells_[Index(question - 1, answer - 1, subject - 1)].SetValue(value, true);
                      });
}

qint32 ChoiceMatrix::GetChoices(qint32 question, qint32 answer, qint32 subject) const
{
    return SocioError::Guard("DDesi::GetDesi()",
                             [&]
                             {
                                 CheckCell(question, answer, subject);
                                 return cells_[Index(question - 1, answer - 1, subject - 1)].GetValue();
                             });
}

QString ChoiceMatrix::GetSubjectSummary(qint32 subject) const
{
    return SocioError::Guard("DDesi::GetSubjSummary()",
                             [&]
                             {
                                 CheckCell(1, 1, subject);
                                 qint32 given = 0;
                                 for (qint32 q = 0; q < shapeQ_; ++q)
                                     for (qint32 r = 0; r < shapeA_; ++r)
                                         if (IsChoice(cells_[Index(q, r, subject - 1)].GetValue()))
                                             ++given;
                                 return InterfaceLanguage::Active().GetMessage(14040, {given, shapeQ_ * shapeA_});
                             });
}

void ChoiceMatrix::Verify() const
{
    SocioError::Guard("DDesi::Verify()",
                      [&]
                      {
                          if (!HasShape())
                              return;
                          // Cells are stored question-major, rank, then subject: the scan order.
                          for (qint32 q = 0; q < shapeQ_; ++q)
                              for (qint32 r = 0; r < shapeA_; ++r)
                                  for (qint32 s = 0; s < shapeS_; ++s)
                                      if (cells_[Index(q, r, s)].GetValue() == s + 1)
                                          throw SocioError(50090, {s + 1});
                      });
}

void ChoiceMatrix::ToFile(FileStream& stream)
{
    SocioError::Guard("DDesi::ToFile()",
                      [&]
                      {
                          section_.PositionToFile(stream);
                          if (!HasShape())
                              return;
                          for (StoredInt32& cell : cells_)
                              cell.ToFile(stream);
                      });
}

void ChoiceMatrix::FromFile(FileStream& stream)
{
    SocioError::Guard("DDesi::FromFile()",
                      [&]
                      {
                          section_.PositionFromFile(stream);
                          if (!HasShape())
                              return;
                          for (StoredInt32& cell : cells_)
                          {
                              cell.FromFile(stream);
                              // The subject count was read before the matrix; a value that names
                              // no subject of this test is no choice.
                              const qint32 value = cell.GetValue();
                              if (value != 0 && (!IsChoice(value) || value > subjects_))
                                  cell.SetValue(0, false);
                          }
                      });
}

void ChoiceMatrix::TakeData(const ChoiceMatrix& other)
{
    SocioError::Guard("DDesi::TakeData()",
                      [&]
                      {
                          questions_ = other.questions_;
                          answers_ = other.answers_;
                          subjects_ = other.subjects_;
                          shapeQ_ = other.shapeQ_;
                          shapeA_ = other.shapeA_;
                          shapeS_ = other.shapeS_;
                          cells_ = other.cells_;
                      });
}

bool ChoiceMatrix::Admits(qint32 q, bool positive, bool bar, bool target, bool sociogram, bool metric) const
{
    if (!questionsList_)
        throw std::logic_error("question list not bound");
    const QuestionList& list = questionsList_->List();
    if (q >= list.GetSize())
        return false;
    const QuestionRecord& record = list.GetSelected(q);
    if (positive ? !record.type.IsPositive() : !record.type.IsNegative())
        return false;
    return (bar && record.barGraph.IsRequested()) || (target && record.targetDiagram.IsRequested()) ||
           (sociogram && record.sociogramAnalysis.IsRequested()) || (metric && record.metricTable.IsRequested());
}

qint32 ChoiceMatrix::Weight(qint32 rank, bool weighted) const
{
    return weighted ? shapeA_ - rank : 1;
}

qint32 ChoiceMatrix::TotalCount(qint32 v, bool positive, bool bar, bool target, bool sociogram, bool weighted) const
{
    qint32 count = 0;
    if (!HasShape() || !IsChoice(v))
        return count;
    for (qint32 q = 0; q < shapeQ_; ++q)
    {
        if (!Admits(q, positive, bar, target, sociogram, false))
            continue;
        for (qint32 r = 0; r < shapeA_; ++r)
        {
            const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(Index(q, r, 0));
            count += Weight(r, weighted) *
                     static_cast<qint32>(std::count_if(first, first + shapeS_,
                                                       [v](const StoredInt32& cell) { return cell.GetValue() == v; }));
        }
    }
    return count;
}

qint32 ChoiceMatrix::ChooserCount(qint32 v, bool positive, bool bar, bool target, bool sociogram, bool metric,
                                  bool weighted) const
{
    if (!HasShape() || !IsChoice(v))
        return 0;
    // Each chooser counts once, with the weight of its best-ranked choice of v.
    std::vector<qint32> best(static_cast<std::size_t>(shapeS_), 0);
    for (qint32 q = 0; q < shapeQ_; ++q)
    {
        if (!Admits(q, positive, bar, target, sociogram, metric))
            continue;
        for (qint32 r = 0; r < shapeA_; ++r)
            for (qint32 s = 0; s < shapeS_; ++s)
                if (cells_[Index(q, r, s)].GetValue() == v)
                    best[std::size_t(s)] = std::max(best[std::size_t(s)], Weight(r, weighted));
    }
    return std::accumulate(best.begin(), best.end(), qint32(0));
}

qint32 ChoiceMatrix::ChosenCount(qint32 v, bool positive, bool bar, bool target, bool sociogram, bool metric,
                                 bool weighted) const
{
    if (!HasShape() || v < 1 || v > shapeS_)
        return 0;
    // Each chosen subject counts once, with the weight of its best rank.
    std::vector<qint32> best(101, 0);
    for (qint32 q = 0; q < shapeQ_; ++q)
    {
        if (!Admits(q, positive, bar, target, sociogram, metric))
            continue;
        for (qint32 r = 0; r < shapeA_; ++r)
        {
            const qint32 value = cells_[Index(q, r, v - 1)].GetValue();
            if (IsChoice(value))
                best[std::size_t(value)] = std::max(best[std::size_t(value)], Weight(r, weighted));
        }
    }
    return std::accumulate(best.begin(), best.end(), qint32(0));
}

qint32 ChoiceMatrix::GetSubjectAcceptedTotal(qint32 v, bool bar, bool target, bool sociogram, bool weighted) const
{
    return SocioError::Guard("DDesi::GetSubjAccTot()",
                             [&] { return TotalCount(v, true, bar, target, sociogram, weighted); });
}

qint32 ChoiceMatrix::GetSubjectRejectedTotal(qint32 v, bool bar, bool target, bool sociogram, bool weighted) const
{
    return SocioError::Guard("DDesi::GetSubjRejTot()",
                             [&] { return TotalCount(v, false, bar, target, sociogram, weighted); });
}

qint32 ChoiceMatrix::GetSubjectAcceptedSubject(qint32 v, bool bar, bool target, bool sociogram, bool metric,
                                               bool weighted) const
{
    return SocioError::Guard("DDesi::GetSubjAccSbj()",
                             [&] { return ChooserCount(v, true, bar, target, sociogram, metric, weighted); });
}

qint32 ChoiceMatrix::GetSubjectRejectedSubject(qint32 v, bool bar, bool target, bool sociogram, bool metric,
                                               bool weighted) const
{
    return SocioError::Guard("DDesi::GetSubjRejSbj()",
                             [&] { return ChooserCount(v, false, bar, target, sociogram, metric, weighted); });
}

qint32 ChoiceMatrix::GetOutAcceptedSubject(qint32 v, bool bar, bool target, bool sociogram, bool metric,
                                           bool weighted) const
{
    return SocioError::Guard("DDesi::GetOutAccSbj()",
                             [&] { return ChosenCount(v, true, bar, target, sociogram, metric, weighted); });
}

qint32 ChoiceMatrix::GetOutRejectedSubject(qint32 v, bool bar, bool target, bool sociogram, bool metric,
                                           bool weighted) const
{
    return SocioError::Guard("DDesi::GetOutRejSbj()",
                             [&] { return ChosenCount(v, false, bar, target, sociogram, metric, weighted); });
}

qint32 ChoiceMatrix::GetTargetFrequency() const
{
    return SocioError::Guard("DDesi::GetTargetFrequency()", [&] { return TargetQuestions(true) * answers_; });
}

qint32 ChoiceMatrix::GetTargetQuestions(bool positive) const
{
    return SocioError::Guard("DDesi::GetTargetQuestions()", [&] { return TargetQuestions(positive); });
}

qint32 ChoiceMatrix::TargetQuestions(bool positive) const
{
    if (!questionsList_)
        throw std::logic_error("question list not bound");
    qint32 questions = 0;
    for (qint32 q = 0; q < questionsList_->List().GetSize(); ++q)
        if (Admits(q, positive, false, true, false, false))
            ++questions;
    return questions;
}

void ChoiceMatrix::SociogramChoices(bool positive, const ChoiceVisitor& visit) const
{
    Choices(
        positive, [&](qint32 q) { return Admits(q, positive, false, false, true, false); }, visit);
}

void ChoiceMatrix::TargetChoices(bool positive, const ChoiceVisitor& visit) const
{
    Choices(
        positive, [&](qint32 q) { return Admits(q, positive, false, true, false, false); }, visit);
}

void ChoiceMatrix::Choices(bool positive, const QuestionFilter& admitted, const ChoiceVisitor& visit) const
{
    if (!HasShape())
        return;
    if (!questionsList_)
        throw std::logic_error("question list not bound");
    const QuestionList& list = questionsList_->List();
    for (qint32 q = 0; q < shapeQ_; ++q)
    {
        if (q >= list.GetSize())
            break;
        const QuestionPolarity& type = list.GetSelected(q).type;
        if ((positive ? !type.IsPositive() : !type.IsNegative()) || !admitted(q))
            continue;
        for (qint32 r = 0; r < shapeA_; ++r)
            for (qint32 s = 0; s < shapeS_; ++s)
            {
                const qint32 value = cells_[Index(q, r, s)].GetValue();
                if (IsChoice(value))
                    visit(s + 1, value, r);
            }
    }
}

ChoiceMatrix::ChoicesMade ChoiceMatrix::Made(bool positive, const QuestionFilter& admitted) const
{
    if (!questionsList_)
        throw std::logic_error("question list not bound");
    const QuestionList& list = questionsList_->List();
    ChoicesMade made;
    for (qint32 q = 0; q < list.GetSize(); ++q)
    {
        const QuestionPolarity& type = list.GetSelected(q).type;
        if ((positive ? !type.IsPositive() : !type.IsNegative()) || !admitted(q))
            continue;
        // A question the cells do not reach yet was answered by nobody.
        std::vector<qint32> row(std::size_t(std::max(subjects_, 0)), 0);
        if (HasShape() && q < shapeQ_)
            for (qint32 r = 0; r < shapeA_; ++r)
                for (qint32 s = 0; s < shapeS_ && std::size_t(s) < row.size(); ++s)
                    if (IsChoice(cells_[Index(q, r, s)].GetValue()))
                        ++row[std::size_t(s)];
        made.push_back(std::move(row));
    }
    return made;
}

ChoiceMatrix::ChoicesMade ChoiceMatrix::TargetMade(bool positive) const
{
    return SocioError::Guard(
        "DDesi::TargetMade()",
        [&] { return Made(positive, [&](qint32 q) { return Admits(q, positive, false, true, false, false); }); });
}
