#pragma once
// Form descriptions in the classic text syntax:
//
//   object FrmX: TFrmX            inherited FrmX: TFrmX
//     Caption = 'Texto'             Caption = 'Otro'
//     OnCreate = FormCreate         object Edit1: TEdit ... end
//     object Edit1: TEdit         end
//       Items.Strings = ('a' 'b')
//       Columns = < item FieldName = 'x' end >
//     end
//   end
//
// Components are created by registered class name, owned by the root and
// parented to the enclosing control; properties are set by name through the
// meta-object; OnX = Handler binds the event to the root's published method of
// that name (the most derived one); a reference to a component of another
// root ("DtmNmVemdo.QryNmVemdo") is resolved as soon as that root exists.
// A component named like a published pointer property of the root is
// written into it. Errors are EReadError "File.dfm(12): message".

#include "Classes.h"

// Reads the registered descriptions of root's class and its ancestors, the
// base class first, into root; then resolves what can be resolved and calls
// Loaded() on root and every component it created. Errors name file and line.
void InitInheritedComponent(TComponent* root);

// Reads one description text into root and finishes loading as
// InitInheritedComponent does (fileName only names it in errors). Inside it,
// "inherited X: TX" changes the component X that root already owns.
void ReadDescription(TComponent* root, const QString& text, const QString& fileName);

// Resolves pending references to components of other roots, found by name
// among the application object's components.
void GlobalFixupReferences();
// Drops pending references held by components of this root (it is going away).
void RemoveFixups(TComponent* root);

// Identifiers that stand for integers in descriptions, such as colours.
void RegisterIntegerIdent(const QString& ident, int value);
bool IdentToInt(const QString& ident, int& value);
