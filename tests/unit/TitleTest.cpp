#include <new>

#include "ScriptedSystem.h"

namespace {

constexpr auto StatusWithoutText = static_cast<HRESULT>(0x80041234);

// The first navigation completes, and the run ends without another.
void ExpectOneCompletion(const TOutcome& Outcome = {}) {
  System->At(1s, CloseFromPage);
  System->ExpectRun(Outcome);
}

TEST(Title, GoesToTheCaptionAndFromThereToTheApplication) {
  const std::pair<TAnswer, std::string> cases[] = {
      {Answer::Text(u" Caf\u00e9 100%s "), "  Caf<e9> 100%s "},
      {Answer::Text(String(u"cut\0here", 8)), " cut"},
      {Answer::Blank(VT_BSTR), ""},
      {Answer::Blank(VT_EMPTY), ""},
      {Answer::Boolean(VARIANT_TRUE), " True"},
  };
  for (const auto& [answer, shown] : cases) {
    TScriptedSystem system;
    system.Browser.Title = answer;
    ExpectOneCompletion();
    EXPECT_EQ(system.Journal({"Caption", "Title"}),
              (TLines{"Title viewer", "Caption" + shown, "Title" + shown}));
  }
}

HRESULT ErrorDescribedOnRequest(VARIANT& /*Value*/, EXCEPINFO& Error) {
  Error.pfnDeferredFillIn = [](EXCEPINFO* Deferred) {
    Deferred->wCode = 1001;
    return S_OK;
  };
  return DISP_E_EXCEPTION;
}

TEST(Title, AFailedReadIsReportedAndChangesNothing) {
  const std::pair<TBrowserScript, std::string> cases[] = {
      {{.Document = Answer::Status(AccessDenied)}, "Access is denied."},
      {{.Document = Answer::OwnError(u"Not now", AccessDenied)}, "Not now."},
      {{.Document = Answer::Blank(VT_DISPATCH)}, "The browser control has no document."},
      {{.TitleLookup = DISP_E_UNKNOWNNAME}, "Method 'Title' not supported by automation object."},
      {{.TitleLookup = AccessDenied}, "Access is denied."},
      {{.TitleLookup = StatusWithoutText}, "OLE error 80041234."},
      {{.Title = Answer::OwnError(u"No (%s) . .\t\r\n", AccessDenied)}, "No (%s)"},
      {{.Title = Answer::OwnError(u"", AccessDenied)}, "Access is denied."},
      {{.Title = ErrorDescribedOnRequest}, "OLE error 000003e9."},
      {{.Title = Answer::Status(AccessDenied)}, "Access is denied."},
      {{.Title = Answer::Status(S_FALSE)}, "OLE error 00000001."},
      {{.Title = Answer::Blank(VT_NULL)},
       "Could not convert variant of type (Null) into type (OleStr)"},
      {{.Title = Answer::Document()}, "OLE error 80020005."},
      {{.Title = [](VARIANT&, EXCEPINFO&) -> HRESULT { throw std::bad_alloc(); }},
       "std::bad_alloc."},
  };
  for (const auto& [browser, text] : cases) {
    SCOPED_TRACE(text);
    TScriptedSystem system;
    system.Browser = browser;
    ExpectOneCompletion({.ErrorBoxes = {"viewer: " + text}});
    EXPECT_EQ(system.Journal({"Caption", "Title"}), TLines{"Title viewer"});
  }
}

TEST(Title, IsReadAtEachCompletionAndAtNoOtherEvent) {
  TScriptedSystem system;
  system.At(100ms, [&] {
    system.Browser.Title = Answer::Text(u"Changed by script");
    for (const DISPID other : {113, 250, 259, 271}) {
      RaiseEvent(other, {});
    }
  });
  system.At(200ms, [&] {
    system.Browser.Title = Answer::Text(u"Next");
    CompleteNavigation();
  });
  ExpectOneCompletion();
  EXPECT_EQ(system.Journal({"Caption"}), (TLines{"Caption Page", "Caption Next"}));
}

TEST(Title, AnEventWithMissingOrMistypedArgumentsIsReportedAndNotDelivered) {
  TScriptedSystem system;
  system.Browser.Completes = false;
  system.At(0s, [] {
    RaiseEvent(BrowserId::NavigateComplete2, {});
    RaiseEvent(BrowserId::NavigateComplete2, {VARIANT{}, VARIANT{}});
  });
  ExpectOneCompletion(
      {.ErrorBoxes = {"viewer: OLE error 8002000e.", "viewer: OLE error 80020005."}});
  EXPECT_EQ(system.Journal({"Caption"}), TLines{});
}

}  // namespace
