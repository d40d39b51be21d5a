#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine
class MailSubmission;
struct MailOutcome;

// The support screen: a subject from the drop-down, the player's address and message, and a send
// that mails them to support and shows them in a chat with a canned reply. The chat (the player's
// messages and the replies shown) and the last valid address live in the preference store and are
// rebuilt each time the screen starts.
//
// The mail goes out through the world's SupportMailOutbox, off the main thread: the game keeps
// drawing, the send button takes no second press until the result is in, and the result is applied
// here, on the main thread, in update(). A screen closed meanwhile drops the submission and is
// never touched.
//
// Lifecycle: start rebuilds the chat (LoadUserChat); update applies a finished send.
class EmailManager : public engine::Component {
 public:
  static constexpr const char* kSubjectPlaceholder = "-- Select Your Subject --";

  // Restores the address field and every bubble from the store.
  void LoadUserChat();
  // The send button: checks, then submits; nothing while a send is on its way.
  void SendEmail();
  // Tests the address; a valid one is stored at once, an invalid one puts the last stored address
  // back into the address field (or empties it).
  bool IsValidEmail(const std::string& email);
  // The message field's change event: the counter under it.
  void OnValueChanged();
  // Stores the next player message under the next number.
  void Save_User_Messages(const std::string& user_msg);
  // Adds the sent message's bubble and a canned reply's, and stores the reply.
  void SaveChat();
  void Save_Company_Messages(const std::string& company_msg);
  // The stored message or reply n (empty when absent).
  std::string Get_User_Message(int n) const;
  std::string Get_Company_Message(int n) const;

  bool sending() const { return pending_ != nullptr; }

  void start() override;
  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Scene references and settings.
  engine::Ref<engine::Dropdown> subject_drop_down;
  engine::Ref<engine::InputField> email_input;
  engine::Ref<engine::InputField> message_input;
  engine::Ref<engine::Text> char_limit_txt;
  engine::Ref<engine::GameObject> chat_inner_panel;
  engine::Ref<engine::GameObject> one_chat_sample;
  engine::Ref<engine::Text> text_filed;
  engine::Ref<engine::GameObject> user_logo;
  engine::Ref<engine::GameObject> company_logo;
  std::vector<std::string> auto_answer_statements;
  // Dimmed while a send is on its way (optional).
  engine::Ref<engine::Button> send_button;
  // The chat's scroll view, whose content is chat_inner_panel (optional). The panel grows to hold
  // every bubble, the newest at its bottom, and the view shows the newest whenever a bubble comes.
  engine::Ref<engine::ScrollRect> chat_scroll;
  // Design units between two bubbles, and above the first and below the last.
  float bubble_spacing = 20.0f;

  // Working fields, filled from the controls when send is pressed.
  std::string user_e_mail;
  std::string subject_mail;
  std::string Message;

 private:
  void addBubble(const std::string& text, bool fromPlayer);
  void layoutBubbles();
  void applyOutcome(const MailOutcome& outcome);
  void setSendable(bool sendable);
  std::string storedText(const std::string& key) const;
  void storeText(const std::string& key, const std::string& value);
  int chatNumber() const;

  std::shared_ptr<const MailSubmission> pending_;
  std::vector<engine::Ref<engine::GameObject>> bubbles_;  // in chat order
};
