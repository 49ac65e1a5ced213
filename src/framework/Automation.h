// Reading the properties of automation objects. Every failure is raised as an EOleError.
#pragma once

#include "base/Com.h"
#include "base/Text.h"

TVariant GetPropertyById(IDispatch& Object, DISPID Id);

// By late binding, as a script would read it.
TVariant GetPropertyByName(IDispatch& Object, const String& Name);

String VariantToText(TVariant Value);
