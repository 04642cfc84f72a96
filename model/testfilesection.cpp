#include "model/testfilesection.h"

#include "model/filestream.h"
#include "model/socioerror.h"

namespace
{
void SeekSection(FileStream& stream, qint64 start)
{
    // A start inside the magic, the version or the table would read the
    // file's own framing as the section: the matrix found no answer there,
    // and the next save wiped them all.
    if (start < TestFileSection::kSectionsStart || start > stream.Size() || !stream.Seek(start))
        throw SocioError(60010, {"DFileKalCirSec::PositionFromFile()"});
}
} // namespace

TestFileSection::TestFileSection(int slot) : slotOffset_(kTableOffset + 8 * qint64(slot))
{
}

void TestFileSection::PositionToFile(FileStream& stream) const
{
    const qint64 start = stream.Position();
    if (!stream.Seek(slotOffset_) || !stream.WriteInt64(start) || !stream.Seek(start))
        throw SocioError(60000, {"DFileKalCirSec::PositionToFile()"});
}

void TestFileSection::PositionFromFile(FileStream& stream) const
{
    SeekSection(stream, SlotFromFile(stream));
}

bool TestFileSection::OptionalPositionFromFile(FileStream& stream) const
{
    const qint64 start = SlotFromFile(stream);
    if (start == 0)
        return false;
    SeekSection(stream, start);
    return true;
}

qint64 TestFileSection::SlotFromFile(FileStream& stream) const
{
    qint64 start = 0;
    if (!stream.Seek(slotOffset_) || !stream.ReadInt64(start))
        throw SocioError(60010, {"DFileKalCirSec::PositionFromFile()"});
    return start;
}
