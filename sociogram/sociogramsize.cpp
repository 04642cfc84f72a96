#include "sociogram/sociogramsize.h"

#include "model/filestream.h"
#include "model/socioerror.h"

SociogramSize::SociogramSize()
{
    width_.SetValue(800, false);
    height_.SetValue(600, false);
}

void SociogramSize::Set(qint32 width, qint32 height, bool byUser)
{
    width_.SetValue(width, byUser);
    height_.SetValue(height, byUser);
}

void SociogramSize::Store(StoredInt32& element, const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < kMin || value > kMax)
        throw SocioError(50080, {kMin, kMax});
    element.SetValue(value, true);
}

void SociogramSize::UpdateWidth(const QString& text)
{
    SocioError::Guard("DGraphSocSize::Update()", [&] { Store(width_, text); });
}

void SociogramSize::UpdateHeight(const QString& text)
{
    SocioError::Guard("DGraphSocSize::Update()", [&] { Store(height_, text); });
}

bool SociogramSize::IsChangedByUser() const
{
    return SocioError::Guard("DGraphSocSize::IsChangedByUser()",
                             [&] { return width_.IsChangedByUser() || height_.IsChangedByUser(); });
}

void SociogramSize::ToFile(FileStream& stream)
{
    SocioError::Guard("DGraphSocSize::ToFile()",
                      [&]
                      {
                          width_.ToFile(stream);
                          height_.ToFile(stream);
                      });
}

void SociogramSize::FromFile(FileStream& stream)
{
    SocioError::Guard("DGraphSocSize::FromFile()",
                      [&]
                      {
                          // Sizes are only ever stored from 400..4000; anything else would
                          // make the picture unusable or impossibly large.
                          for (StoredInt32* element : {&width_, &height_})
                          {
                              StoredInt32 read;
                              read.FromFile(stream);
                              if (read.GetValue() < kMin || read.GetValue() > kMax)
                                  throw SocioError(60020, {stream.Path()});
                              element->SetValue(read.GetValue(), false); // the change state stays as it was
                          }
                      });
}
