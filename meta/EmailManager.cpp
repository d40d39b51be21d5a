/*
 * Runs a support chat whose history is kept as numbered entries in the preference store. A send is
 * checked and handed to the outbox, and update later picks up the result. Only a mail that was
 * sent is written to the store and shown as a bubble, together with a reply picked from a list.
 * The working fields hold the submitted text in between, so later typing does not change what is
 * recorded.
 */
#include "meta/EmailManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "meta/EmailAddressPattern.h"
#include "services/mail/SupportMail.h"
#include "services/mail/SupportMailOutbox.h"

PANQUETTE_REGISTER_COMPONENT(EmailManager);
PANQUETTE_REGISTER_METHOD(EmailManager, SendEmail);
PANQUETTE_REGISTER_METHOD(EmailManager, OnValueChanged);
PANQUETTE_REGISTER_METHOD(EmailManager, LoadUserChat);

namespace {

const std::string kAddressKey = "user_email_id";
const std::string kChatNumberKey = "chat_number";
// The message number is appended to both prefixes, so message 3 and its reply are
// "user_messages_3" and "company_messages_3".
const std::string kUserMessageKey = "user_messages_";
const std::string kCompanyMessageKey = "company_messages_";

}  // namespace

void EmailManager::visitFields(engine::FieldVisitor& v) {
  v("subject_drop_down", subject_drop_down);
  v("email_input", email_input);
  v("message_input", message_input);
  v("char_limit_txt", char_limit_txt);
  v("chat_inner_panel", chat_inner_panel);
  v("one_chat_sample", one_chat_sample);
  v("text_filed", text_filed);
  v("user_logo", user_logo);
  v("company_logo", company_logo);
  v("auto_answer_statements", auto_answer_statements);
  v("send_button", send_button);
  v("chat_scroll", chat_scroll);
  v("bubble_spacing", bubble_spacing);
  v("user_e_mail", user_e_mail);
  v("subject_mail", subject_mail);
  v("Message", Message);
}

// --- The store ---------------------------------------------------------------------------------

std::string EmailManager::storedText(const std::string& key) const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getString(key) : std::string();
}

void EmailManager::storeText(const std::string& key, const std::string& value) {
  if (auto* prefs = world().service<engine::PreferenceStore>()) prefs->setString(key, value);
}

int EmailManager::chatNumber() const {
  const auto* prefs = world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt(kChatNumberKey) : 0;
}

std::string EmailManager::Get_User_Message(int n) const {
  return storedText(kUserMessageKey + std::to_string(n));
}

std::string EmailManager::Get_Company_Message(int n) const {
  return storedText(kCompanyMessageKey + std::to_string(n));
}

void EmailManager::Save_User_Messages(const std::string& user_msg) {
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!prefs) return;
  // The count and the message land together, so a crash between them cannot leave a numbered
  // message missing or overwrite the last one.
  prefs->batch([&] {
    // The count is raised first and then used as the number: with 4 stored, the new message
    // becomes number 5. Numbers therefore start at 1, as LoadUserChat expects.
    const int n = prefs->getInt(kChatNumberKey) + 1;
    prefs->setInt(kChatNumberKey, n);
    prefs->setString(kUserMessageKey + std::to_string(n), user_msg);
  });
}

void EmailManager::Save_Company_Messages(const std::string& company_msg) {
  // The reply goes under the current count, so the player's message must be saved first. In the
  // other order it would replace the reply to the message before.
  storeText(kCompanyMessageKey + std::to_string(chatNumber()), company_msg);
}

// --- The chat ----------------------------------------------------------------------------------

void EmailManager::start() { LoadUserChat(); }

void EmailManager::LoadUserChat() {
  const std::string address = storedText(kAddressKey);
  // With no stored address the field keeps what it holds.
  if (!address.empty() && email_input) email_input->setText(address);
  const int n = chatNumber();
  for (int i = 1; i <= n; ++i) {
    addBubble(Get_User_Message(i), true);
    addBubble(Get_Company_Message(i), false);
  }
  OnValueChanged();
}

void EmailManager::addBubble(const std::string& text, bool fromPlayer) {
  if (!one_chat_sample || !chat_inner_panel) {
    engine::logError("EmailManager: no bubble template or chat panel; a bubble is not shown");
    return;
  }
  // The logos and the text are set before the template is cloned, so that a copy of a template
  // holding them starts with the look of this message. Setting them afterwards would change the
  // template and not the copy.
  if (user_logo) user_logo->setActive(fromPlayer);
  if (company_logo) company_logo->setActive(!fromPlayer);
  if (text_filed) {
    text_filed->setText(text);
    text_filed->setAlignment(fromPlayer ? engine::TextAlignment::TopLeft : engine::TextAlignment::TopRight);
  }
  engine::GameObject& bubble = world().instantiate(*one_chat_sample, chat_inner_panel.get());
  bubble.setLocalPosition(one_chat_sample->localPosition());
  bubble.setLocalRotation(0.0f);
  bubble.setLocalScale({1.0f, 1.0f});
  bubble.setActive(true);
  // The reference is kept in chat order, which layoutBubbles relies on when it stacks from the
  // newest upwards.
  bubbles_.emplace_back(&bubble);
  layoutBubbles();
}

void EmailManager::layoutBubbles() {
  // Bubbles destroyed elsewhere are dropped first, because the loops below dereference each entry
  // unchecked.
  std::erase_if(bubbles_, [](const engine::Ref<engine::GameObject>& b) { return !b; });
  if (!chat_inner_panel) return;
  engine::GameObject& panel = *chat_inner_panel;
  engine::ScrollRect* view = chat_scroll.get();
  // The panel is as tall as the bubbles need, and at least as tall as the view, so a short chat
  // still sits at the bottom.
  float needed = bubble_spacing;
  for (const auto& bubble : bubbles_) needed += bubble->size().y + bubble_spacing;
  const float shown = view ? view->gameObject().size().y : panel.size().y;
  panel.setSize({panel.size().x, std::max(shown, needed)});
  // Positions are measured from the panel's centre and the stack is built from the bottom up. With
  // a spacing of 20, an older bubble 60 tall, the newest 100 tall and a view 200 tall, the panel
  // becomes 220. The newest starts at -90 with its centre at -40, and the older one starts at 30
  // with its centre at 60, which leaves 20 above it.
  float bottom = -panel.size().y / 2.0f + bubble_spacing;
  for (auto it = bubbles_.rbegin(); it != bubbles_.rend(); ++it) {
    engine::GameObject& bubble = **it;
    const float height = bubble.size().y;
    bubble.setLocalPosition({bubble.localPosition().x, bottom + height / 2.0f});
    bottom += height + bubble_spacing;
  }
  // Done after the panel has its new size, so that the view is set to the bottom of the grown
  // content.
  if (view) view->setVerticalNormalizedPosition(0.0f);
}

// --- Sending -----------------------------------------------------------------------------------

void EmailManager::OnValueChanged() {
  if (!char_limit_txt || !message_input) return;
  // Counted in characters, as the field's limit counts them.
  char_limit_txt->setText(std::to_string(engine::Utf8::length(message_input->text())) + "/" +
                          std::to_string(message_input->characterLimit()));
}

bool EmailManager::IsValidEmail(const std::string& email) {
  // An address cannot be longer than 254 characters; the length is checked before the pattern.
  const bool valid =
      engine::Utf8::length(email) <= SupportMail::kMaxAddressLength && EmailAddressPattern::matches(email);
  if (valid) {
    // Stored before anything is sent, so a valid address is remembered even if the mail then
    // fails.
    storeText(kAddressKey, email);
    return true;
  }
  if (email_input) email_input->setText(storedText(kAddressKey));
  return false;
}

void EmailManager::SendEmail() {
  // This test, not the dimmed button, is what keeps a second send out: send_button is optional and
  // SendEmail can also be called by name.
  if (pending_) {
    engine::logDebug("EmailManager: a mail is already on its way");
    return;
  }
  std::string address = email_input ? email_input->text() : std::string();
  std::string message = message_input ? message_input->text() : std::string();
  // Without a drop-down the subject is empty, which differs from the placeholder and so passes the
  // test below.
  const std::string subject = subject_drop_down ? subject_drop_down->selectedText() : std::string();
  // The field keeps its own limit; text put there by other means is cut to it all the same.
  if (message_input && message_input->characterLimit() > 0)
    message = engine::Utf8::truncate(message, static_cast<std::size_t>(message_input->characterLimit()));

  // Missing input ends the send without a message or a log entry. The check comes before
  // IsValidEmail, so an empty address does not make that method refill the field.
  if (message.empty() || address.empty() || subject == kSubjectPlaceholder) return;
  if (!IsValidEmail(address)) return;
  if (support_mail::hasControlCharacter(subject)) {
    engine::logError("EmailManager: the subject holds a control character; nothing is sent");
    return;
  }

  // The working fields are filled only after the checks above, and applyOutcome later records
  // Message from here. The input field may have been edited by then.
  user_e_mail = address;
  subject_mail = subject;
  Message = message;
  SupportMail mail{user_e_mail, subject_mail, "Brasserly  ---   " + user_e_mail + " --- " + Message};
  if (auto fault = mail.fault()) {
    engine::logError("EmailManager: ", *fault, "; nothing is sent");
    return;
  }
  auto* outbox = world().service<SupportMailOutbox>();
  if (!outbox) {
    engine::logError("EmailManager: support mail is not available in this build; nothing is sent");
    return;
  }
  // A set pending_ marks the send as under way until update finds it done. Every earlier return
  // leaves it empty, so the player can press send again.
  pending_ = outbox->submit(std::move(mail));
  setSendable(false);
}

void EmailManager::update() {
  if (!pending_ || !pending_->done()) return;
  // The submission is moved out first, so sending() is already false while the result is applied.
  // The local pointer keeps the submission alive until applyOutcome returns.
  const auto submission = std::move(pending_);
  pending_.reset();
  setSendable(true);
  applyOutcome(submission->outcome());
}

void EmailManager::applyOutcome(const MailOutcome& outcome) {
  if (!outcome.sent) {
    // The fields keep what the player typed, so the send can simply be tried again.
    engine::logError("EmailManager: the mail was not sent: ", outcome.error);
    return;
  }
  engine::logDebug("Mail Sent");
  // The order matters: this call raises the chat number, SaveChat then stores the reply under that
  // number, and Message may be cleared only after both have used it.
  Save_User_Messages(Message);
  SaveChat();
  if (subject_drop_down) subject_drop_down->setValue(0);
  user_e_mail.clear();
  subject_mail.clear();
  Message.clear();
  // IsValidEmail stored the address when the mail was submitted, so the field shows that address
  // again, even if it was edited in the meantime.
  if (email_input) email_input->setText(storedText(kAddressKey));
  if (message_input) message_input->setText("");
  // Refreshes the counter for the emptied message field.
  OnValueChanged();
}

void EmailManager::SaveChat() {
  addBubble(Message, true);
  std::string reply;
  if (!auto_answer_statements.empty()) {
    auto* random = world().service<engine::Random>();
    const int count = static_cast<int>(auto_answer_statements.size());
    // Indexing relies on range leaving out its upper bound: three statements need an index from 0
    // to 2. Without a random service the first statement is used.
    reply = auto_answer_statements[static_cast<std::size_t>(random ? random->range(0, count) : 0)];
  }
  if (text_filed) text_filed->setText(reply);
  // Stored as the text component gives it back, so the history holds the reply as shown. Without
  // that component the chosen reply itself is stored.
  Save_Company_Messages(text_filed ? text_filed->text() : reply);
  addBubble(reply, false);
}

void EmailManager::setSendable(bool sendable) {
  if (send_button) send_button->setInteractable(sendable);
}
