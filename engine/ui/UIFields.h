#pragma once
// Field lists of UI components. Their members carry a trailing underscore behind getters and
// setters, so the field's data name is given explicitly (what SW_FIELD derives from the member).
#include "engine/data/Record.h"

#define SW_UI_FIELD(Type, name, member) \
  ::engine::Field<Type, decltype(Type::member)> { name, &Type::member }
