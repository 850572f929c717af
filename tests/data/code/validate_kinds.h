// Declares a root, its owner and its item class, each with two ways in from a dictionary: a plain
// initializer, and a class method that also takes an NSError out-parameter. Owner and item come
// before the root.
@interface items_Item : NSObject

@property (nonatomic, assign) int num;
@property (nonatomic, strong) NSString* extra;

- (id)initWithDictionary:(NSDictionary*)dict;
+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;

@end

@interface Towner : NSObject

@property (nonatomic, strong) NSString* name;

- (id)initWithDictionary:(NSDictionary*)dict;
+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSString* title;
@property (nonatomic, assign) int count;
@property (nonatomic, assign) BOOL flag;
@property (nonatomic, strong) NSString* note;
@property (nonatomic, strong) NSNull* any;
// Strong, because copy on a mutable string yields an immutable one.
@property (nonatomic, strong) NSMutableString* ms;
@property (nonatomic, strong) Towner* owner;
@property (nonatomic, strong) NSDictionary* d;
@property (nonatomic, strong) NSArray* items; // array of items_Item
@property (nonatomic, strong) NSArray* ab;

- (id)initWithDictionary:(NSDictionary*)dict;
+ (id)modelWithDictionary:(NSDictionary*)dict error:(NSError**)error;

@end

