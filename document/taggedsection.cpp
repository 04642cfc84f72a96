#include "document/taggedsection.h"

#include "model/filestream.h"
#include "model/socioerror.h"

#include <algorithm>
#include <unordered_set>

namespace
{
template <class Records> auto FindTag(Records& records, quint32 tag)
{
    return std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.tag == tag; });
}

SocioError Damaged()
{
    return SocioError(60010, {"DFileKalCirTags::FromFile()"});
}
} // namespace

TaggedSection::TaggedSection() : section_(kSlot)
{
}

void TaggedSection::New()
{
    SocioError::Guard("DFileKalCirTags::New()",
                      [&]
                      {
                          records_.clear();
                          change_.Saved();
                      });
}

std::optional<QByteArray> TaggedSection::Get(quint32 tag) const
{
    const auto it = FindTag(records_, tag);
    if (it == records_.end())
        return std::nullopt;
    return it->data;
}

void TaggedSection::Set(quint32 tag, const QByteArray& data, bool byUser)
{
    SocioError::Guard("DFileKalCirTags::Set()",
                      [&]
                      {
                          const auto it = FindTag(records_, tag);
                          const qint64 before = it == records_.end() ? 0 : kRecordHeadBytes + it->data.size();
                          const qint64 section =
                              std::max(SectionBytes(), kCountBytes) - before + kRecordHeadBytes + data.size();
                          if (data.size() > kMaxRecordBytes || section > kMaxSectionBytes)
                              throw SocioError(50020, {"DFileKalCirTags::Set()"});
                          if (it != records_.end())
                          {
                              if (it->data == data)
                                  return;
                              it->data = data;
                          }
                          else
                              records_.push_back({tag, data});
                          if (byUser)
                              change_.FromUser();
                      });
}

void TaggedSection::Remove(quint32 tag, bool byUser)
{
    SocioError::Guard("DFileKalCirTags::Remove()",
                      [&]
                      {
                          const auto it = FindTag(records_, tag);
                          if (it == records_.end())
                              return;
                          records_.erase(it);
                          if (byUser)
                              change_.FromUser();
                      });
}

qint64 TaggedSection::SectionBytes() const
{
    if (records_.empty())
        return 0;
    qint64 bytes = kCountBytes;
    for (const Record& record : records_)
        bytes += kRecordHeadBytes + record.data.size();
    return bytes;
}

void TaggedSection::ToFile(FileStream& stream)
{
    SocioError::Guard("DFileKalCirTags::ToFile()",
                      [&]
                      {
                          if (!records_.empty())
                          {
                              section_.PositionToFile(stream);
                              bool ok = stream.WriteInt32(static_cast<qint32>(records_.size()));
                              for (const Record& record : records_)
                                  ok = ok && stream.WriteInt32(static_cast<qint32>(record.tag)) &&
                                       stream.WriteInt32(static_cast<qint32>(record.data.size())) &&
                                       stream.Write(record.data.constData(), record.data.size());
                              if (!ok)
                                  throw SocioError(60000, {"DFileKalCirTags::ToFile()"});
                          }
                          stream.Saved(change_);
                      });
}

void TaggedSection::FromFile(FileStream& stream)
{
    SocioError::Guard("DFileKalCirTags::FromFile()",
                      [&]
                      {
                          std::vector<Record> records;
                          // A start inside the header or the table is refused
                          // with the other sections' starts.
                          if (section_.OptionalPositionFromFile(stream))
                          {
                              // Every value is checked against the caps and the
                              // bytes left before anything is allocated for it.
                              qint32 count = 0;
                              if (!stream.ReadInt32(count) || count < 0 ||
                                  count > (kMaxSectionBytes - kCountBytes) / kRecordHeadBytes ||
                                  count > stream.Remaining() / kRecordHeadBytes)
                                  throw Damaged();
                              records.reserve(count);
                              std::unordered_set<quint32> tags;
                              qint64 section = kCountBytes;
                              for (qint32 i = 0; i < count; ++i)
                              {
                                  qint32 tag = 0;
                                  qint32 length = 0;
                                  if (!stream.ReadInt32(tag) || !stream.ReadInt32(length) || length < 0 ||
                                      length > kMaxRecordBytes || length > stream.Remaining())
                                      throw Damaged();
                                  section += kRecordHeadBytes + length;
                                  // Two records of one tag: which one a feature
                                  // should take is unknowable.
                                  if (section > kMaxSectionBytes || !tags.insert(static_cast<quint32>(tag)).second)
                                      throw Damaged();
                                  QByteArray data(length, Qt::Uninitialized);
                                  if (!stream.Read(data.data(), length))
                                      throw Damaged();
                                  records.push_back({static_cast<quint32>(tag), data});
                              }
                          }
                          records_ = std::move(records);
                      });
}

void TaggedSection::TakeData(const TaggedSection& other)
{
    SocioError::Guard("DFileKalCirTags::TakeData()", [&] { records_ = other.records_; });
}
