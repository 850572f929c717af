// Just enough of Foundation for the generated classes to be checked under the
// modern runtime's rules (ARC, automatic synthesis): GNUstep's own headers do
// not parse with -fobjc-arc. Only what the generated code sends or names is
// declared, so a template that starts using anything else fails the check.
#include <stdint.h>

typedef signed char BOOL;
typedef long NSInteger;
typedef unsigned long NSUInteger;

// As Apple's objc.h defines them outside C++.
#define nil ((void*)0)
#define Nil ((void*)0)
#define NULL ((void*)0)
#define NS_ASSUME_NONNULL_BEGIN _Pragma("clang assume_nonnull begin")
#define NS_ASSUME_NONNULL_END _Pragma("clang assume_nonnull end")
#define YES __objc_yes
#define NO __objc_no

// As Apple's NSObjCRuntime.h defines them.
#define NS_FORMAT_FUNCTION(F, A) __attribute__((format(__NSString__, F, A)))
#define NS_REQUIRES_NIL_TERMINATION __attribute__((sentinel(0, 1)))

typedef struct _NSZone NSZone;

@class NSString;

// Value semantics (equality, hash, description) go through the NSObject
// protocol. Apple declares hash and description as read-only properties; they
// are methods here, as in GNUstep, so that a member named so (a hazard already,
// checked unfixed by some cases) meets the same diagnostics on both.
@protocol NSObject
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
- (Class)class;
- (NSString*)description;
@end

@interface NSObject <NSObject>
+ (instancetype)alloc;
+ (instancetype)allocWithZone:(struct _NSZone*)zone;
+ (Class)class;
- (instancetype)init;
- (BOOL)isKindOfClass:(Class)aClass;
- (id)copy;
- (id)mutableCopy;
@end

@protocol NSCopying
- (id)copyWithZone:(NSZone*)zone;
@end

@class NSCoder;

@protocol NSCoding
- (void)encodeWithCoder:(NSCoder*)coder;
- (instancetype)initWithCoder:(NSCoder*)coder;
@end

@protocol NSSecureCoding <NSCoding>
@property (class, readonly) BOOL supportsSecureCoding;
@end

@interface NSString : NSObject
+ (instancetype)stringWithFormat:(NSString*)format, ... NS_FORMAT_FUNCTION(1, 2);
- (NSUInteger)length;
- (NSString*)stringByAppendingString:(NSString*)aString;
- (NSString*)stringByReplacingOccurrencesOfString:(NSString*)target withString:(NSString*)replacement;
@end

@interface NSMutableString : NSString
+ (instancetype)stringWithString:(NSString*)string;
- (void)appendString:(NSString*)aString;
- (void)appendFormat:(NSString*)format, ... NS_FORMAT_FUNCTION(1, 2);
@end

@interface NSNull : NSObject
+ (NSNull*)null;
@end

@interface NSNumber : NSObject
+ (NSNumber*)numberWithDouble:(double)value;
- (char)charValue;
- (unsigned char)unsignedCharValue;
- (short)shortValue;
- (unsigned short)unsignedShortValue;
- (int)intValue;
- (unsigned int)unsignedIntValue;
- (long)longValue;
- (unsigned long)unsignedLongValue;
- (long long)longLongValue;
- (unsigned long long)unsignedLongLongValue;
- (float)floatValue;
- (double)doubleValue;
- (NSInteger)integerValue;
- (NSUInteger)unsignedIntegerValue;
- (BOOL)boolValue;
- (NSString*)stringValue;
@end

// The for-in loop over an array of objects needs the enumeration protocol.
typedef struct {
    unsigned long state;
    __unsafe_unretained id* itemsPtr;
    unsigned long* mutationsPtr;
    unsigned long extra[5];
} NSFastEnumerationState;

@protocol NSFastEnumeration
- (NSUInteger)countByEnumeratingWithState:(NSFastEnumerationState*)state
                                  objects:(__unsafe_unretained id[])buffer
                                    count:(NSUInteger)len;
@end

// Generic as Foundation declares them, so that a modern header's
// NSArray<NSString *> * and NSDictionary<NSString *, id> * are checked.
@interface NSArray<__covariant ObjectType> : NSObject <NSFastEnumeration>
+ (instancetype)arrayWithObjects:(const ObjectType[])objects count:(NSUInteger)cnt;
- (NSUInteger)count;
- (instancetype)initWithArray:(NSArray*)array copyItems:(BOOL)flag;
@end

@interface NSMutableArray<ObjectType> : NSArray<ObjectType>
+ (instancetype)arrayWithCapacity:(NSUInteger)numItems;
+ (instancetype)arrayWithArray:(NSArray<ObjectType>*)array;
- (void)addObject:(ObjectType)anObject;
@end

@interface NSDictionary<__covariant KeyType, __covariant ObjectType> : NSObject
+ (instancetype)dictionaryWithObject:(ObjectType)object forKey:(KeyType)key;
+ (instancetype)dictionaryWithObjects:(const ObjectType[])objects
                              forKeys:(const KeyType[])keys
                                count:(NSUInteger)cnt;
+ (instancetype)dictionaryWithObjectsAndKeys:(id)firstObject, ... NS_REQUIRES_NIL_TERMINATION;
- (ObjectType)objectForKey:(KeyType)aKey;
- (instancetype)initWithDictionary:(NSDictionary*)otherDictionary copyItems:(BOOL)flag;
@end

@interface NSMutableDictionary<KeyType, ObjectType> : NSDictionary<KeyType, ObjectType>
+ (instancetype)dictionary;
+ (instancetype)dictionaryWithDictionary:(NSDictionary<KeyType, ObjectType>*)dict;
- (void)setObject:(ObjectType)object forKey:(KeyType)key;
- (void)removeObjectForKey:(KeyType)aKey;
@end

// What the write-back to dictionaries and JSON data sends.
@interface NSNumber (Boxing)
+ (NSNumber*)numberWithBool:(BOOL)value;
+ (NSNumber*)numberWithInt:(int)value;
+ (NSNumber*)numberWithUnsignedInt:(unsigned int)value;
+ (NSNumber*)numberWithLong:(long)value;
+ (NSNumber*)numberWithUnsignedLong:(unsigned long)value;
+ (NSNumber*)numberWithLongLong:(long long)value;
+ (NSNumber*)numberWithUnsignedLongLong:(unsigned long long)value;
+ (NSNumber*)numberWithFloat:(float)value;
+ (NSNumber*)numberWithDouble:(double)value;
+ (NSNumber*)numberWithInteger:(NSInteger)value;
+ (NSNumber*)numberWithUnsignedInteger:(NSUInteger)value;
@end

@interface NSData : NSObject
@end

extern NSString* const NSLocalizedDescriptionKey;

@interface NSError : NSObject
+ (instancetype)errorWithDomain:(NSString*)domain code:(NSInteger)code userInfo:(NSDictionary*)dict;
@end

@interface NSJSONSerialization : NSObject
+ (id)JSONObjectWithData:(NSData*)data options:(NSUInteger)opt error:(NSError**)error;
+ (NSData*)dataWithJSONObject:(id)obj options:(NSUInteger)opt error:(NSError**)error;
+ (BOOL)isValidJSONObject:(id)obj;
@end

@interface NSSet : NSObject
+ (instancetype)setWithObjects:(id)firstObj, ... NS_REQUIRES_NIL_TERMINATION;
@end

@interface NSCoder : NSObject
- (void)encodeObject:(id)object forKey:(NSString*)key;
- (void)encodeBool:(BOOL)value forKey:(NSString*)key;
- (void)encodeInt64:(int64_t)value forKey:(NSString*)key;
- (void)encodeFloat:(float)value forKey:(NSString*)key;
- (void)encodeDouble:(double)value forKey:(NSString*)key;
- (BOOL)decodeBoolForKey:(NSString*)key;
- (int64_t)decodeInt64ForKey:(NSString*)key;
- (float)decodeFloatForKey:(NSString*)key;
- (double)decodeDoubleForKey:(NSString*)key;
- (id)decodeObjectOfClass:(Class)aClass forKey:(NSString*)key;
- (id)decodeObjectOfClasses:(NSSet*)classes forKey:(NSString*)key;
@end
