#pragma once

#include <initializer_list>

#include "core/events/cb_event.h"
#include "core/events/cb_event_dispatcher.h"
#include "core/events/event_config.h"

/// The bus through which features talk to each other. CBEventRegister tells the rules of a dispatch.
///
///     WorldEvent::RegisterEvent(EventConfig::UPDATE_COIN, Bind(this, &TopBar::OnCoinChanged));
///     WorldEvent::Dispatcher(EventConfig::UPDATE_COIN);
namespace vorda::WorldEvent {

/// The one dispatcher behind the bus, made on first use and never replaced; a return to start-up makes a new one.
inline Handle<CBEventDispatcher> _instance;

/// The dispatcher behind the bus, made here on first use. Features go through the functions below.
CBEventDispatcher& instance();

void RegisterEvent(std::string_view eventId, EventCallBack call);
void UnRegisterEvent(std::string_view eventId, const EventCallBack& call);

void Dispatcher(std::string_view eventId);
/// An int arrives as IntBody, a list as objs, anything else as Body.
void Dispatcher(std::string_view eventId, int intBody);
void Dispatcher(std::string_view eventId, const Any& body);
void Dispatcher(std::string_view eventId, const std::vector<Any>& objs);
UNREFLECTED void Dispatcher(std::string_view eventId, std::initializer_list<Any> objs);
void Dispatcher(std::string_view eventId, IntLikeBody auto body) { Dispatcher(eventId, Any(body)); }
void Dispatcher(const CBEvent& e);

/// Drops every listener, as going back to the login does.
void Clear();

}  // namespace vorda::WorldEvent
