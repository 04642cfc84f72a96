#include "bargraph/bargraph.h"

#include "answers/choicematrix.h"
#include "picture/analysisdata.h"
#include "subjects/subjectlist.h"
#include "subjects/testsubjects.h"

#include <algorithm>

BarGraph::BarGraph(AnalysisData& analyses) : analyses_(analyses)
{
}

void BarGraph::Prepare(SubjectList& subjects)
{
    SocioError::Guard("DGraphBar::Prepare()",
                      [&]
                      {
                          const ChoiceMatrix& choices = analyses_.Choices();
                          const bool all = type.IsViewAll();
                          // Weighted sums take the counts' place: bars, numbers, scale
                          // and order all follow them.
                          const bool w = analyses_.weight.IsRank();
                          for (SubjectRecord& subject : subjects.Get())
                          {
                              const qint32 v = subject.id.GetValue();
                              const qint32 accepted =
                                  all ? choices.GetSubjectAcceptedTotal(v, true, false, false, w)
                                      : choices.GetSubjectAcceptedSubject(v, true, false, false, false, w);
                              const qint32 rejected =
                                  all ? choices.GetSubjectRejectedTotal(v, true, false, false, w)
                                      : choices.GetSubjectRejectedSubject(v, true, false, false, false, w);
                              subject.acceptanceReceived.Set(static_cast<quint32>(accepted));
                              subject.rejectionReceived.Set(static_cast<quint32>(rejected));
                          }

                          std::vector<ListedSubject>& list = analyses_.ListedSubjects();
                          list.clear();
                          list.reserve(subjects.Get().size());
                          for (SubjectRecord& subject : subjects.Get())
                          {
                              list.emplace_back(subject);
                              list.back().SortBy(*this);
                          }
                          // Stable, so that subjects with equal counts stay in list order.
                          std::stable_sort(list.begin(), list.end());
                      });
}

bool BarGraph::Less(const ListedSubject& a, const ListedSubject& b) const
{
    const SubjectRecord& sa = a.Record();
    const SubjectRecord& sb = b.Record();
    if (order.IsAsInList())
        return sa.id.GetValue() < sb.id.GetValue();
    if (order.IsAcceptance())
        return sa.acceptanceReceived.Get() > sb.acceptanceReceived.Get();
    if (order.IsRejection())
        return sa.rejectionReceived.Get() > sb.rejectionReceived.Get();
    throw SocioError(50020, {"DGraphListSubj::operator<()"});
}

bool BarGraph::IsChangedByUser() const
{
    return SocioError::Guard("DGraphBar::IsChangedByUser()", [&]
                             { return type.IsChangedByUser() || order.IsChangedByUser() || scale.IsChangedByUser(); });
}

void BarGraph::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraphBar::ToFile()",
                      [&]
                      {
                          type.ToFile(stream);
                          order.ToFile(stream);
                          scale.ToFile(stream);
                      });
}

void BarGraph::FromFile(FileStream& stream)
{
    SocioError::Guard("DGraphBar::FromFile()",
                      [&]
                      {
                          type.FromFile(stream);
                          order.FromFileOrDefault(stream);
                          scale.FromFile(stream);
                      });
}

void BarGraph::TakeData(const BarGraph& other)
{
    type = other.type;
    order = other.order;
    scale = other.scale;
}
