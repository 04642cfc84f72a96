#include "metrictable/metrictable.h"

#include "answers/choicematrix.h"
#include "language/interfacelanguage.h"
#include "model/csvformat.h"
#include "model/socioerror.h"
#include "picture/analysisdata.h"
#include "picture/listedsubject.h"
#include "picture/picturesurface.h"
#include "subjects/testsubjects.h"
#include "targetdiagram/categorytable.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <map>

namespace
{
// A header or body text, left and right given as in the table layout.
MetricTable::Cell MakeCell(int left, int top, int right, int bottom, Qt::Alignment align, const QString& text)
{
    return {QRect(left, top, right - left, bottom - top), align, text};
}

// The count and density of one index. A group of one has no other subjects:
// its density is 0 rather than whatever an earlier drawing left there.
void Store(SelectionCount& selection, qint32 value, qint32 subjects)
{
    selection.Init();
    selection.Set(static_cast<quint32>(value), subjects);
}

const QColor kGrey(128, 128, 128);

// The four groups of columns (acceptance received and given, rejection
// received and given) start here, each a value column, with rank weights a
// weighted column, and a density column.
constexpr int kGroupsLeft = 250;
constexpr int kColumn = 50;

int GroupWidth(bool weighted)
{
    return 2 * kColumn + (weighted ? MetricTable::kWeightedWidth : 0);
}

// The texts of one group between top and bottom, left-aligned densities
// beside right-aligned numbers.
void AddGroupCells(std::vector<MetricTable::Cell>& cells, int left, int top, int bottom, bool weighted,
                   const QString& value, const QString& rank, const QString& density)
{
    cells.push_back(MakeCell(left + 5, top, left + kColumn - 5, bottom, Qt::AlignRight, value));
    left += kColumn;
    if (weighted)
    {
        cells.push_back(MakeCell(left + 5, top, left + MetricTable::kWeightedWidth - 5, bottom, Qt::AlignRight, rank));
        left += MetricTable::kWeightedWidth;
    }
    cells.push_back(MakeCell(left + 5, top, left + kColumn - 5, bottom, Qt::AlignLeft, density));
}
} // namespace

int MetricTable::Width(bool weighted)
{
    return kGroupsLeft + 4 * GroupWidth(weighted);
}

MetricTable::MetricTable(AnalysisData& analyses, const TargetDiagram& target) : analyses_(analyses), target_(target)
{
}

std::vector<MetricTable::Cell> MetricTable::HeaderCells(bool weighted)
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    const QString value = language.GetText(25270);
    const QString rank = language.GetText(33940);
    const QString density = language.GetText(25280);
    std::vector<Cell> cells{
        MakeCell(5, 0, 45, 60, Qt::AlignRight, language.GetText(25200)),
        MakeCell(55, 0, 145, 60, Qt::AlignLeft, language.GetText(25210)),
        MakeCell(155, 0, 245, 60, Qt::AlignLeft, language.GetText(25220)),
    };
    const int group = GroupWidth(weighted);
    for (const int kind : {25230, 25240})
    {
        const int left = kGroupsLeft + (kind == 25230 ? 0 : 2 * group);
        cells.push_back(MakeCell(left + 5, 0, left + 2 * group - 5, 20, Qt::AlignHCenter, language.GetText(kind)));
        for (const int direction : {25250, 25260})
        {
            const int groupLeft = left + (direction == 25250 ? 0 : group);
            cells.push_back(
                MakeCell(groupLeft + 5, 20, groupLeft + group - 5, 40, Qt::AlignHCenter, language.GetText(direction)));
            AddGroupCells(cells, groupLeft, 40, 60, weighted, value, rank, density);
        }
    }
    return cells;
}

std::vector<MetricTable::Cell> MetricTable::RowCells(const SubjectRecord& subject, int y, bool weighted)
{
    const int bottom = y + kRowHeight;
    std::vector<Cell> cells{
        MakeCell(5, y, 45, bottom, Qt::AlignRight, QString::number(subject.id.GetValue())),
        MakeCell(55, y, 145, bottom, Qt::AlignLeft, subject.name.Surname().ToString()),
        MakeCell(155, y, 245, bottom, Qt::AlignLeft, subject.name.Name().ToString()),
    };
    int left = kGroupsLeft;
    for (const SelectionCount* selection :
         {&subject.acceptanceReceived, &subject.acceptanceGiven, &subject.rejectionReceived, &subject.rejectionGiven})
    {
        AddGroupCells(cells, left, y, bottom, weighted, QString::number(selection->Get()),
                      QString::number(selection->GetWeighted()), Density(selection->GetDensity()));
        left += GroupWidth(weighted);
    }
    return cells;
}

QString MetricTable::Density(double density, const CsvFormat::Options& options)
{
    return CsvFormat::Number(density, 3, options);
}

void MetricTable::Prepare()
{
    SocioError::Guard("DGraphMet::Prepare()",
                      [&]
                      {
                          const ChoiceMatrix& choices = analyses_.Choices();
                          std::vector<SubjectRecord>& subjects = analyses_.Subject().List().Get();
                          const qint32 n = static_cast<qint32>(subjects.size());
                          const bool weighted = analyses_.weight.IsRank();
                          for (SubjectRecord& subject : subjects)
                          {
                              const qint32 v = subject.id.GetValue();
                              using Count = qint32 (ChoiceMatrix::*)(qint32, bool, bool, bool, bool, bool) const;
                              const std::pair<SelectionCount*, Count> indices[] = {
                                  {&subject.acceptanceReceived, &ChoiceMatrix::GetSubjectAcceptedSubject},
                                  {&subject.acceptanceGiven, &ChoiceMatrix::GetOutAcceptedSubject},
                                  {&subject.rejectionReceived, &ChoiceMatrix::GetSubjectRejectedSubject},
                                  {&subject.rejectionGiven, &ChoiceMatrix::GetOutRejectedSubject}};
                              for (const auto& [selection, count] : indices)
                              {
                                  Store(*selection, (choices.*count)(v, false, false, false, true, false), n);
                                  if (weighted)
                                      selection->SetWeighted(
                                          quint32((choices.*count)(v, false, false, false, true, true)));
                              }
                          }

                          std::vector<ListedSubject>& list = analyses_.ListedSubjects();
                          list.clear();
                          list.reserve(subjects.size());
                          for (SubjectRecord& subject : subjects)
                          {
                              list.emplace_back(subject);
                              list.back().SortBy(*this);
                          }
                          // Stable, so that subjects with equal counts stay in identifier order.
                          std::stable_sort(list.begin(), list.end());
                      });
}

bool MetricTable::Less(const ListedSubject& a, const ListedSubject& b) const
{
    const SubjectRecord& x = a.Record();
    const SubjectRecord& y = b.Record();
    switch (order.GetValue())
    {
    case MetricOrder::AsInList:
        return x.id.GetValue() < y.id.GetValue();
    case MetricOrder::AcceptanceInDegree:
        return x.acceptanceReceived.Get() > y.acceptanceReceived.Get();
    case MetricOrder::AcceptanceOutDegree:
        return x.acceptanceGiven.Get() > y.acceptanceGiven.Get();
    case MetricOrder::RejectionInDegree:
        return x.rejectionReceived.Get() > y.rejectionReceived.Get();
    case MetricOrder::RejectionOutDegree:
        return x.rejectionGiven.Get() > y.rejectionGiven.Get();
    default:
        throw SocioError(50020, {"DGraphListSubj::operator<()"});
    }
}

QSize MetricTable::Layout()
{
    return SocioError::Guard("DGraphMet::Draw()",
                             [&]
                             {
                                 analyses_.Choices().Verify();
                                 Prepare();
                                 return QSize(Width(analyses_.weight.IsRank()) + 1,
                                              TableHeight(static_cast<int>(analyses_.ListedSubjects().size())) + 1);
                             });
}

void MetricTable::Draw(QImage& picture)
{
    try
    {
        const QSize size = Layout();
        SocioError::Guard("DGraphMet::Draw()",
                          [&]
                          {
                              picture = PictureSurface::Make(size.width(), size.height());
                              QPainter painter(&picture);
                              Paint(painter);
                          });
    }
    catch (const SocioError&)
    {
        picture.fill(Qt::white);
        throw;
    }
}

void MetricTable::Paint(QPainter& painter) const
{
    const std::vector<ListedSubject>& list = analyses_.ListedSubjects();
    const int b = TableHeight(static_cast<int>(list.size()));
    const bool weighted = analyses_.weight.IsRank();
    const int width = Width(weighted);
    const int group = GroupWidth(weighted);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // A flat cap leaves out the last point of a line, as the layout expects.
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.setFont(PictureSurface::Font(8));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);

    painter.fillRect(QRect(0, 0, width, b), Qt::white);
    const QPoint border[] = {{0, 0}, {width, 0}, {width, b}, {0, b}, {0, 0}};
    painter.drawPolyline(border, 5);

    pen.setColor(kGrey);
    painter.setPen(pen);
    for (int x : {50, 150, kGroupsLeft, kGroupsLeft + 2 * group})
        painter.drawLine(x, 0, x, b);
    for (int x : {kGroupsLeft + group, kGroupsLeft + 3 * group})
        painter.drawLine(x, 20, x, b);
    for (int left = kGroupsLeft; left < width; left += group)
        for (int x = left + kColumn; x < left + group; x += weighted ? kWeightedWidth : kColumn)
            painter.drawLine(x, 40, x, b);
    painter.drawLine(kGroupsLeft, 20, width, 20);
    painter.drawLine(kGroupsLeft, 40, width, 40);

    auto text = [&](const Cell& cell)
    {
        // Black text on its own white background, one line, clipped to the cell.
        painter.setPen(Qt::black);
        painter.drawText(cell.rect, int(cell.align | Qt::AlignVCenter | Qt::TextSingleLine), cell.text);
    };
    for (const Cell& cell : HeaderCells(weighted))
        text(cell);

    int y = kHeaderHeight;
    for (const ListedSubject& entry : list)
    {
        SocioError::Guard("DGraphMet::Draw()",
                          [&]
                          {
                              painter.setPen(pen);
                              painter.drawLine(0, y, width, y);
                              for (const Cell& cell : RowCells(entry.Record(), y, weighted))
                                  text(cell);
                          });
        y += kRowHeight;
    }
}

void MetricTable::ToMemoCsv(QStringList& lines, const CsvFormat::Options& options, bool categories)
{
    SocioError::Guard("DGraphMet::ToMemoCsv()",
                      [&]
                      {
                          analyses_.Choices().Verify();
                          Prepare();
                          lines = CsvLines(options, categories);
                      });
}

QStringList MetricTable::CsvLines(const CsvFormat::Options& options, bool categories) const
{
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QStringList header{language.GetText(25200), language.GetText(25210), language.GetText(25220)};
    const bool weighted = analyses_.weight.IsRank();
    const std::pair<int, int> pairs[] = {{25230, 25250}, {25230, 25260}, {25240, 25250}, {25240, 25260}};
    for (const auto& [kind, direction] : pairs)
    {
        const QString stem = language.GetText(kind) + QLatin1Char(' ') + language.GetText(direction) + QLatin1Char(' ');
        header << stem + language.GetText(25270);
        if (weighted)
            header << stem + language.GetText(33940);
        header << stem + language.GetText(25280);
    }

    // Each subject's category under the categorisation the target diagram
    // shows, by subject number: the table's rows come in its own order.
    std::map<qint32, QString> category;
    if (categories)
    {
        const int scheme = CategoryTable::StoredScheme(target_);
        header << language.GetMessage(28700, {CategoryTable::SchemeName(scheme)});
        for (const CategoryTable::Row& row : CategoryTable::Rows(target_))
            category[row.id] = CategoryTable::Label(scheme, row.slots[std::size_t(scheme)]);
    }

    QStringList lines;
    lines << CsvFormat::Line(header, options);
    for (const ListedSubject& entry : analyses_.ListedSubjects())
    {
        const SubjectRecord& s = entry.Record();
        QStringList cells{QString::number(s.id.GetValue()), s.name.Surname().ToString(), s.name.Name().ToString()};
        for (const SelectionCount* selection :
             {&s.acceptanceReceived, &s.acceptanceGiven, &s.rejectionReceived, &s.rejectionGiven})
        {
            cells << QString::number(selection->Get());
            if (weighted)
                cells << QString::number(selection->GetWeighted());
            cells << Density(selection->GetDensity(), options);
        }
        if (categories)
            cells << category[s.id.GetValue()];
        lines << CsvFormat::Line(cells, options);
    }
    return lines;
}

QByteArray MetricTable::CsvBytes(const QStringList& lines, const CsvFormat::Options& options)
{
    return CsvFormat::Bytes(lines, options);
}

bool MetricTable::IsChangedByUser() const
{
    return SocioError::Guard("DGraphMet::IsChangedByUser()", [&] { return order.IsChangedByUser(); });
}

void MetricTable::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraphMet::ToFile()", [&] { order.ToFile(stream); });
}

void MetricTable::FromFile(FileStream& stream, qint32 version)
{
    SocioError::Guard("DGraphMet::FromFile()",
                      [&]
                      {
                          if (version >= 2)
                              order.FromFileOrDefault(stream);
                      });
}

void MetricTable::TakeData(const MetricTable& other)
{
    order.TakeData(other.order);
}
