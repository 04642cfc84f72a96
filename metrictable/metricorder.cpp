#include "metrictable/metricorder.h"

#include "model/socioerror.h"

void DGraphMetOrder::Update(int index)
{
    EError::Guard("DGraphMetOrder::Update()", [&] { Choose(index); });
}
