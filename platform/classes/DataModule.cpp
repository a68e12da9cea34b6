/*
 * Reads the descriptions before OnCreate runs, and runs OnDestroy before dropping the root's
 * waiting references.
 */
#include "DataModule.h"

#include "Descriptions.h"

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {}

TDataModule::~TDataModule() = default;

void TDataModule::Construct()
{
    InitInheritedComponent(this);
    OnCreate(this);
}

void TDataModule::BeforeDestruction()
{
    OnDestroy(this);
    RemoveFixups(this);
}
