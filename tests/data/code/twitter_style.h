// Declares the model tree for a search result: TWRoot holds an array of statuses and a metadata
// object, each status holds its user and entities, and each user holds entities of its own. Every
// class comes before those that use it; read from the bottom up, the order is a depth-first walk
// in property order. Names follow that walk: the entities and URL items under the user have the
// plain names, while those directly under the status end in 2. Strings and arrays are copy, child
// objects strong, scalars assign.
@interface TWSearchMetadata : NSObject

@property (nonatomic, assign) double completedIn;
// long long holds 64 bits, where int ends at 2147483647; a value such as 3000000000 fits here but
// not in an int.
@property (nonatomic, assign) long long maxId;
// With copy, a caller that sets an NSMutableString and changes it afterwards doesn't alter this
// property.
@property (nonatomic, copy) NSString* maxIdStr;
@property (nonatomic, copy) NSString* nextResults;
@property (nonatomic, copy) NSString* query;
@property (nonatomic, copy) NSString* refreshUrl;
@property (nonatomic, assign) int count;
@property (nonatomic, assign) int sinceId;
@property (nonatomic, copy) NSString* sinceIdStr;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWUserMentionsItem : NSObject

@property (nonatomic, copy) NSString* screenName;
@property (nonatomic, copy) NSString* name;
@property (nonatomic, assign) int id;
@property (nonatomic, copy) NSString* idStr;
@property (nonatomic, copy) NSArray* indices;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWUrlsItem2 : NSObject

@property (nonatomic, copy) NSString* url;
@property (nonatomic, copy) NSString* expandedUrl;
@property (nonatomic, copy) NSString* displayUrl;
@property (nonatomic, copy) NSArray* indices;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWHashtagsItem : NSObject

@property (nonatomic, copy) NSString* text;
@property (nonatomic, copy) NSArray* indices;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWEntities2 : NSObject

@property (nonatomic, copy) NSArray* hashtags; // array of TWHashtagsItem
// No item class is named for these elements, unlike the arrays around them.
@property (nonatomic, copy) NSArray* symbols;
// Its items are TWUrlsItem2, a class separate from TWUrlsItem although both declare the same four
// properties.
@property (nonatomic, copy) NSArray* urls; // array of TWUrlsItem2
@property (nonatomic, copy) NSArray* userMentions; // array of TWUserMentionsItem

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWDescription : NSObject

@property (nonatomic, copy) NSArray* urls;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWUrlsItem : NSObject

@property (nonatomic, copy) NSString* url;
@property (nonatomic, copy) NSString* expandedUrl;
@property (nonatomic, copy) NSString* displayUrl;
@property (nonatomic, copy) NSArray* indices;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWUrl : NSObject

@property (nonatomic, copy) NSArray* urls; // array of TWUrlsItem

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWEntities : NSObject

@property (nonatomic, strong) TWUrl* url;
// Named apart from description, a method every NSObject has; a property of that name would
// redeclare it with a different type.
@property (nonatomic, strong) TWDescription* theDescription;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWUser : NSObject

@property (nonatomic, assign) int id;
@property (nonatomic, copy) NSString* idStr;
@property (nonatomic, copy) NSString* name;
@property (nonatomic, copy) NSString* screenName;
@property (nonatomic, copy) NSString* location;
// A property called description would override NSObject's method of that name, whose result NSLog
// prints for %@.
@property (nonatomic, copy) NSString* theDescription;
@property (nonatomic, copy) NSString* url;
@property (nonatomic, strong) TWEntities* entities;
@property (nonatomic, assign) BOOL protected;
@property (nonatomic, assign) int followersCount;
@property (nonatomic, assign) int friendsCount;
@property (nonatomic, assign) int listedCount;
@property (nonatomic, copy) NSString* createdAt;
@property (nonatomic, assign) int favouritesCount;
// Typed as NSNull, the object that stands for a JSON null in Foundation collections, which can't
// hold nil.
@property (nonatomic, strong) NSNull* utcOffset;
@property (nonatomic, strong) NSNull* timeZone;
@property (nonatomic, assign) BOOL geoEnabled;
@property (nonatomic, assign) BOOL verified;
@property (nonatomic, assign) int statusesCount;
@property (nonatomic, copy) NSString* lang;
@property (nonatomic, assign) BOOL contributorsEnabled;
@property (nonatomic, assign) BOOL isTranslator;
@property (nonatomic, assign) BOOL isTranslationEnabled;
@property (nonatomic, copy) NSString* profileBackgroundColor;
@property (nonatomic, copy) NSString* profileBackgroundImageUrl;
@property (nonatomic, copy) NSString* profileImageUrl;
@property (nonatomic, copy) NSString* profileImageUrlHttps;
@property (nonatomic, copy) NSString* profileLinkColor;
@property (nonatomic, assign) BOOL profileUseBackgroundImage;
@property (nonatomic, assign) BOOL defaultProfile;
@property (nonatomic, assign) BOOL defaultProfileImage;
@property (nonatomic, assign) BOOL following;
@property (nonatomic, assign) BOOL followRequestSent;
@property (nonatomic, assign) BOOL notifications;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWMetadata : NSObject

@property (nonatomic, copy) NSString* resultType;
@property (nonatomic, copy) NSString* isoLanguageCode;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWStatusesItem : NSObject

@property (nonatomic, strong) TWMetadata* metadata;
@property (nonatomic, copy) NSString* createdAt;
// Wider than the user's id, which is an int; moving a value from here to there could truncate it.
@property (nonatomic, assign) long long id;
@property (nonatomic, copy) NSString* idStr;
@property (nonatomic, copy) NSString* text;
@property (nonatomic, copy) NSString* source;
@property (nonatomic, assign) BOOL truncated;
// The five reply properties from here on are typed NSNull, so storing a string or number in one
// properly means changing its type first.
@property (nonatomic, strong) NSNull* inReplyToStatusId;
@property (nonatomic, strong) NSNull* inReplyToStatusIdStr;
@property (nonatomic, strong) NSNull* inReplyToUserId;
@property (nonatomic, strong) NSNull* inReplyToUserIdStr;
@property (nonatomic, strong) NSNull* inReplyToScreenName;
@property (nonatomic, strong) TWUser* user;
@property (nonatomic, strong) NSNull* geo;
@property (nonatomic, strong) NSNull* coordinates;
@property (nonatomic, strong) NSNull* place;
@property (nonatomic, strong) NSNull* contributors;
@property (nonatomic, assign) int retweetCount;
@property (nonatomic, assign) int favoriteCount;
// This type is TWEntities2, with hashtags, symbols, urls and mentions; the user's TWEntities has
// only url and theDescription.
@property (nonatomic, strong) TWEntities2* entities;
@property (nonatomic, assign) BOOL favorited;
@property (nonatomic, assign) BOOL retweeted;
@property (nonatomic, assign) BOOL possiblySensitive;
@property (nonatomic, copy) NSString* lang;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TWRoot : NSObject

@property (nonatomic, copy) NSArray* statuses; // array of TWStatusesItem
@property (nonatomic, strong) TWSearchMetadata* searchMetadata;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

