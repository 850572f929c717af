// Declares a root with scalar, string, collection and child-object properties, after the two
// classes it refers to. Scalars are assign, object pointers strong so that the root keeps them
// alive.
@interface items_Item : NSObject

@property (nonatomic, assign) int q;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Tuser : NSObject

@property (nonatomic, assign) int uid;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, assign) int count;
@property (nonatomic, assign) double ratio;
@property (nonatomic, assign) BOOL on;
@property (nonatomic, strong) NSString* name;
@property (nonatomic, strong) NSArray* tags;
@property (nonatomic, strong) NSDictionary* meta;
@property (nonatomic, strong) NSString* avatar_url;
@property (nonatomic, strong) Tuser* user;
@property (nonatomic, strong) NSArray* items; // array of items_Item
@property (nonatomic, assign) unsigned long long big;
// id fits an object of any class, so the compiler can't check what is stored.
@property (nonatomic, strong) id any;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

