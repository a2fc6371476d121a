/*
 * Wraps an SqlConnection, to which open() is left; the C-named factory returns a store made with
 * new.
 */
#include "platform/register/SqlRegisterStore.h"

SqlRegisterStore::SqlRegisterStore(RegisterLocation location)
    : sql_(std::move(location))
{ }

RegisterOutcome SqlRegisterStore::open()
{
    return sql_.open();
}

extern "C" Q_DECL_EXPORT RegisterStore *
operazioniMakeRegisterStore(const RegisterLocation &location)
{
    return new SqlRegisterStore(location);
}
