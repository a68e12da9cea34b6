/*
 * Gives the stock database navigator the suite's own class name.
 */
#pragma once
// The suite's navigator.

#include "DBNavigator.h"

class TZNavegador : public TDBNavigator {
    Q_OBJECT
public:
    explicit TZNavegador(TComponent* owner) : TDBNavigator(owner) {}
};
